#!/bin/sh
# Speaks ZUV's voice clips with espeak-ng's Japanese voice and turns them into small WAV
# files with sox: normalised, silence below -40 dB trimmed at both ends, mono, 22050 Hz,
# 16 bit.
# The phrases are written in kana, which the Japanese voice reads reliably; "は" of a
# greeting is written "わ" as it is spoken. The clip names, letter case included, are the
# ones the program plays.
# Usage: tools/make_voice.sh [output-folder]   (default: assets/voice)
set -eu

out=${1:-"$(dirname "$0")/../assets/voice"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

voice=ja+f3
speed=180
pitch=60

clip() {
    name=$1
    text=$2
    espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$work/raw.wav" "$text"
    # No dither (-D), so that running the script again gives the same files.
    sox -D "$work/raw.wav" -r 22050 -c 1 -b 16 "$work/clip.wav" \
        norm -1 silence 1 0.02 1% reverse silence 1 0.02 1% reverse pad 0.02 0.04
    cp "$work/clip.wav" "$out/$name.tmp"
    sync "$out/$name.tmp"
    mv "$out/$name.tmp" "$out/$name"
}

# Greetings at start, by the hour.
clip konn_f.Wav   "こんにちわ"
clip oha1_f.Wav   "おはよう"
clip konban_f.Wav "こんばんわ"
# Farewells: late at night, and at any other hour or from the menu.
clip mone_f.Wav   "もうねようね"
clip otuka_f.wav  "おつかれさま"
# Waits during long listings.
clip tyoto_f.wav  "ちょっとまってね"
clip siba_f.wav   "しばらくおまちを"
# An empty listing or a failed drive change; then the request for another choice.
clip hendes_f.wav "へんですね"
clip nyuryo_f.wav "にゅうりょくして"
# Before the question whether changed comments are saved.
clip yokutt_f.wav "よくみてね"
# Before a delete or a title extraction is confirmed.
clip yorosi_f.wav "よろしいですか"
# A directory cannot be deleted.
clip oyoshi_f.wav "およしなさい"
# An error while copying, moving or deleting.
clip hendesu_f.wav "へんです"
# Work finished.
clip owari_f.wav  "おわりました"
# The cell is not a file name.
clip dameyo_f.wav "だめよ"
