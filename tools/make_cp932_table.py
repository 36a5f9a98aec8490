#!/usr/bin/env python3
"""Writes platform/cp932_table.cpp, the CP932 tables of the text codec, from Python's
"cp932" codec (the code page as Windows decodes and encodes it).

The output holds the character of every single byte and of every double-byte code (lead
0x81-0x9F or 0xE0-0xFC, trail 0x40-0x7E or 0x80-0xFC; 0 where no character is assigned),
and the encodings that the decode table alone does not give: the code Windows writes for a
character that several codes decode to, and characters that are written but never read
(U+301C WAVE DASH is written as 0x8160, which reads as U+FF5E).

Usage: tools/make_cp932_table.py [output-file]     (default: platform/cp932_table.cpp)
       tools/make_cp932_table.py --check FILE      exit status 1 when FILE differs
"""

import os
import sys

LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFD))


def decode(raw):
    try:
        text = raw.decode("cp932")
    except UnicodeDecodeError:
        return 0
    return ord(text) if len(text) == 1 else 0


def encode(code_point):
    try:
        raw = chr(code_point).encode("cp932")
    except UnicodeEncodeError:
        return None
    return raw[0] if len(raw) == 1 else (raw[0] << 8) | raw[1]


def tables():
    single = [0 if b in LEADS else decode(bytes([b])) for b in range(256)]
    pairs = [[decode(bytes([lead, trail])) for trail in TRAILS] for lead in LEADS]
    # The encoding the decode tables give: the first code (single bytes, then pairs in code
    # order) that decodes to a character.
    first = {}
    for b, c in enumerate(single):
        if c or b == 0:
            first.setdefault(c, b)
    for lead, row in zip(LEADS, pairs):
        for trail, c in zip(TRAILS, row):
            if c:
                first.setdefault(c, (lead << 8) | trail)
    extra = []
    for c in range(0x10000):
        if 0xD800 <= c <= 0xDFFF:
            continue
        code = encode(c)
        if code is not None and first.get(c) != code:
            extra.append((c, code))
    return single, pairs, extra


def rows_of(values, per_line=12):
    return ["    " + " ".join("0x%04X," % v for v in values[i:i + per_line])
            for i in range(0, len(values), per_line)]


def render():
    single, pairs, extra = tables()
    out = [
        "// The CP932 tables of the text codec, as Windows decodes and encodes the code page.",
        "// Written by tools/make_cp932_table.py from Python's cp932 codec; do not edit.",
        '#include "platform/cp932_table.h"',
        "",
        "namespace zuv::platform::cp932 {",
        "",
        "const char16_t kSingle[256] = {",
    ]
    out += rows_of(single, 16)
    out += ["};", "", "const char16_t kPairs[kLeadCount][kTrailCount] = {"]
    for lead, row in zip(LEADS, pairs):
        out.append("    {  // 0x%02X" % lead)
        out += ["    " + line for line in rows_of(row)]
        out.append("    },")
    out += ["};", "", "const Encoding kExtraEncodings[] = {"]
    for i in range(0, len(extra), 4):
        out.append("    " + " ".join("{0x%04X, 0x%04X}," % e for e in extra[i:i + 4]))
    out += ["};", "",
            "const std::size_t kExtraCount = sizeof kExtraEncodings / sizeof kExtraEncodings[0];",
            "", "}  // namespace zuv::platform::cp932", ""]
    return "\n".join(out), len(extra)


def main(argv):
    text, extra_count = render()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="ascii") as f:
            if f.read() != text:
                print("%s differs from Python's cp932 codec" % argv[2])
                return 1
        return 0
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[1] if len(argv) > 1 else os.path.join(here, "..", "platform", "cp932_table.cpp")
    with open(path, "w", encoding="ascii") as f:
        f.write(text)
    print("%s: %d extra encodings" % (path, extra_count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
