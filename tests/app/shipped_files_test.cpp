// The files shipped beside the program: the voice clips under the names the program plays
// (letter case included) in a format every player takes, the default win.ini whose
// association lines the association run can use, and the help page.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/program_aliases.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// Reads the shipped assets from the source tree and checks their bytes and text directly, without
// starting the program. Each test loads whole files as strings and hands them to small parsers:
// one for little-endian numbers in the clips, one for lines and associations in win.ini, and two
// that cut sections and attribute values out of the help page by plain text search. The parsers
// keep no state, and the tests can run in any order.
fs::path assets_dir() { return zuv::testing::source_tree() / "assets"; }

// Binary mode keeps CR LF pairs and sample bytes as they are on disk. A file that can't be opened
// gives an empty string, which the callers' checks then fail on.
std::string read_all(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Builds the number from its highest byte down. The bytes 22 56 00 00 (hex) give 0x56 * 256 + 0x22
// = 22050. The cast to an unsigned byte keeps values from 0x80 up from turning negative. The
// caller must make sure the bytes lie within the string.
std::uint32_t le(const std::string& s, size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(s[at + i]);
    return v;
}

TEST(ShippedFiles, VoiceClipsCarryTheExactNamesAndArePlainPcm)
{
    const std::set<std::string> wanted = {"konn_f.Wav",    "oha1_f.Wav",   "konban_f.Wav", "mone_f.Wav",
                                          "otuka_f.wav",   "tyoto_f.wav",  "siba_f.wav",   "hendes_f.wav",
                                          "nyuryo_f.wav",  "yokutt_f.wav", "yorosi_f.wav", "oyoshi_f.wav",
                                          "hendesu_f.wav", "owari_f.wav",  "dameyo_f.wav"};
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(assets_dir() / "voice"))
        found.insert(entry.path().filename().string());
    // Sets are compared whole, so a missing clip, an extra file or a different letter case each
    // fails.
    EXPECT_EQ(found, wanted);

    std::uintmax_t total = 0;
    for (const std::string& name : wanted) {
        SCOPED_TRACE(name);
        const std::string wav = read_all(assets_dir() / "voice" / name);
        // 44 bytes is the usual size of a PCM header. Stopping here also keeps the fixed reads
        // below inside the string.
        ASSERT_GT(wav.size(), 44u);
        total += wav.size();
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 4), "WAVE");
        // The RIFF size doesn't count its own eight bytes of tag and length.
        EXPECT_EQ(le(wav, 4, 4), wav.size() - 8);
        // Chunks begin after the 12 bytes of RIFF, length and WAVE. They are walked one by one, so
        // further chunks before or between the two wanted ones do no harm.
        size_t at = 12;
        bool fmt_seen = false, data_seen = false;
        while (at + 8 <= wav.size()) {
            const std::string id = wav.substr(at, 4);
            const std::uint32_t size = le(wav, at + 4, 4);
            if (id == "fmt ") {
                fmt_seen = true;
                EXPECT_EQ(le(wav, at + 8, 2), 1u);   // PCM
                EXPECT_EQ(le(wav, at + 10, 2), 1u);  // mono
                EXPECT_EQ(le(wav, at + 12, 4), 22050u);
                EXPECT_EQ(le(wav, at + 22, 2), 16u);
            } else if (id == "data") {
                data_seen = true;
                // At 16 bits mono a second takes 44100 bytes, so the limit of 5512 is about an
                // eighth of a second.
                EXPECT_GT(size, 22050u / 4);  // a phrase, not a click
                EXPECT_LE(at + 8 + size, wav.size());
            }
            // Chunks start on even offsets: one of 5 bytes moves on by 8 + 5 + 1 = 14. Without the
            // pad byte the next tag would be read one byte early.
            at += 8 + size + (size & 1);
        }
        EXPECT_TRUE(fmt_seen);
        EXPECT_TRUE(data_seen);
    }
    EXPECT_LT(total, 700u * 1024);
}

// The lines of a CR LF text file, without their line ends.
std::vector<std::string> dos_lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A text that ends in CR LF yields no empty last line, because start is then at the end.
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CR LF at byte " << start;
        // The unended last line is still returned, after the failure is noted, so that the caller
        // can go on parsing.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// For txt=xdg-open ^.txt the extension is txt and the program xdg-open.
struct Association {
    std::string extension, program;
};

// An association line of the form ext=PROGRAM ^.ext with an extension of one to three
// lower-case letters or digits, as the association run can cut it from a name.
bool parse_association(const std::string& line, Association& out)
{
    // In txt=xdg-open ^.txt the equals sign is at 3 and the caret mark at 12, so the program is
    // the 8 characters from 4 on.
    const size_t eq = line.find('=');
    const size_t caret = line.find(" ^.");
    // The last condition refuses an empty program, where the mark follows the equals sign at once.
    if (eq == std::string::npos || eq == 0 || eq > 3 || caret == std::string::npos || caret <= eq + 1)
        return false;
    // The fields are filled before the remaining checks, so they count only when the result is
    // true.
    out.extension = line.substr(0, eq);
    out.program = line.substr(eq + 1, caret - eq - 1);
    for (char c : out.extension)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    if (out.program.find_first_of(" ^[") != std::string::npos)
        return false;
    // The extension after the mark must repeat the first one and run to the end of the line;
    // trailing text or spaces are refused.
    return line.substr(caret + 3) == out.extension;
}

TEST(ShippedFiles, DefaultWinIniAssociatesThroughKnownPrograms)
{
    const std::vector<std::string> lines = dos_lines(read_all(assets_dir() / "win.ini"));
    size_t i = 0;
    while (i < lines.size() && lines[i] != "[Extensions]")
        ++i;
    ASSERT_LT(i, lines.size()) << "no [Extensions] line";

    std::set<std::string> extensions;
    bool section_closed = false;
    // Starts past the header line, whose own bracket would otherwise end the section at once.
    for (++i; i < lines.size(); ++i) {
        // A bracket anywhere in a line ends the section, not just one at its start. A blank line
        // before that is no association and fails the test.
        if (lines[i].find('[') != std::string::npos) {
            section_closed = true;
            break;
        }
        Association a;
        ASSERT_TRUE(parse_association(lines[i], a)) << lines[i];
        // insert reports false in second when the extension was already there.
        EXPECT_TRUE(extensions.insert(a.extension).second)
            << "a second line for " << a.extension << " is never used";
        EXPECT_TRUE(a.program == "xdg-open" || zuv::platform::find_program_alias(a.program))
            << a.program << " is neither an alias nor xdg-open";
    }
    EXPECT_TRUE(section_closed) << "the section must end at a line holding [";
    for (const char* common : {"txt", "bmp", "jpg", "png", "htm", "pdf"})
        EXPECT_TRUE(extensions.count(common)) << common;
}

TEST(ShippedFiles, HelpPageDeclaresUtf8)
{
    const std::string help = read_all(assets_dir() / "help" / "zuv.hlp");
    EXPECT_NE(help.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(help.find("name=\"contents\""), std::string::npos);
}

// The text of the section whose anchor is `name`, up to the next section.
std::string help_section(const std::string& help, const std::string& name)
{
    const auto at = help.find("name=\"" + name + "\"");
    // An unknown anchor gives an empty text, so each search in it fails and names the phrase it
    // missed.
    if (at == std::string::npos)
        return "";
    // For the last section the search finds no further heading, and the huge count that results
    // makes substr take all that is left.
    return help.substr(at, help.find("<h2>", at) - at);
}

TEST(ShippedFiles, HelpSaysWhereDeletedFilesGoAndHowDrivesMapToHostDirectories)
{
    const std::string help = read_all(assets_dir() / "help" / "zuv.hlp");
    const std::string trash = help_section(help, "trash");
    for (const char* said : {"TRASH", "デスクトップのごみ箱", "~/.local/share/Trash"})
        EXPECT_NE(trash.find(said), std::string::npos) << said;
    const std::string drives = help_section(help, "drives");
    for (const char* said : {"ZUV_DRIVES", "zuvdrive.ini", "C:\\DOC\\MEMO.TXT", "/home/taro/DOC/MEMO.TXT"})
        EXPECT_NE(drives.find(said), std::string::npos) << said;
    // The refresh key must be described in the section on keys; a mention elsewhere in the page
    // doesn't count.
    const std::string keys = help_section(help, "keys");
    EXPECT_NE(keys.find("<kbd>F5</kbd>"), std::string::npos);
}

// The value of every `attr="..."` in the text.
std::set<std::string> attribute_values(const std::string& text, const std::string& attr)
{
    // Repeated values are kept once. The match is on plain text, so an attribute whose longer name
    // ends in the wanted one is found as well.
    std::set<std::string> found;
    const std::string start = attr + "=\"";
    for (auto at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        const auto from = at + start.size();
        found.insert(text.substr(from, text.find('"', from) - from));
    }
    return found;
}

TEST(ShippedFiles, HelpLinksReachTheirSections)
{
    const std::string help = read_all(assets_dir() / "help" / "zuv.hlp");
    const std::set<std::string> anchors = attribute_values(help, "name");
    for (const std::string& href : attribute_values(help, "href")) {
        // A link must start with # and so stay inside the page. The assertion also makes sure
        // there is a first character to drop before the anchor is looked up.
        ASSERT_EQ(href.rfind('#', 0), 0u) << href << " leaves the help file";
        EXPECT_TRUE(anchors.count(href.substr(1))) << href << " names no section";
    }
    // These sections must exist even if no link on the page leads to them, which the loop above
    // wouldn't notice.
    for (const char* section : {"keys", "mouse", "menus", "toolbar", "comments", "titles", "drives",
                                "settings", "trash", "archives", "search", "options"})
        EXPECT_TRUE(anchors.count(section)) << section;
}

}  // namespace
