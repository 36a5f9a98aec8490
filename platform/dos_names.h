// DOS name rules: wildcard matching, the 8.3 test, short aliases, ASCII upper-casing.
//
// Alias rule: a host name that does not fit 8.3 is shown as BASE~N.EXT (or BASE~N when it
// has no extension). Leading dots of the name are ignored; the rest is split at its last
// ".". Blanks and dots are removed, other characters not allowed in DOS names become "_",
// ASCII letters are upper-cased. BASE is the first part cut to 7 bytes less the digits of N
// (6 for N < 10), never splitting a UTF-8 character; an empty BASE is "_". EXT is the first
// 3 bytes of the part after the last "." (again never splitting a character). N counts from
// 1: the names of a directory get their aliases in byte order of name, each the lowest N
// whose alias is not already taken (case-insensitively) by an alias or an 8.3 name of that
// directory. Example: "Long File Name.html" -> "LONGFI~1.HTM", ".bashrc" -> "BASHRC~1".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::platform {

std::string ascii_upper(std::string_view text);

// The bytes the 8.3 test counts: those of the UTF-8 text, as the short names of the DOS
// layer and DIRKIT's 12-byte name fields hold it, or those of the CP932 text that a
// comment file's 12-byte key is written in (a double-byte character counts 2, a half-width
// katakana 1, while each is 3 in UTF-8).
enum class NameBytes { kUtf8, kCp932 };

// True when the name fits 8.3 counted in `bytes`: 1..8 bytes before an optional single dot,
// 1..3 after it, and no character that DOS names forbid (control characters, DEL, the
// blank and "*+,/:;<=>?[\]|); counted in CP932, every character must be one CP932 can
// write. ".." (the parent entry) fits.
bool fits_8_3(std::string_view name, NameBytes bytes);

// DOS wildcard match as find-first makes it, case-insensitive (ASCII): the name part and
// the extension part (split at the last ".") are matched each on its own; "?" is one
// character or, past the end of the part, its blank padding ("*.???" takes A.C and NOEXT,
// "?????.EXT" takes NAME.EXT); "*" is the rest of the part. "*.*" matches every name.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

// The same match with the pattern taken apart once, for matching many names. The pattern's
// text must outlive it.
class DosWildcard {
public:
    explicit DosWildcard(std::string_view pattern);
    bool matches(std::string_view name) const;

private:
    std::string_view m_base, m_ext;
    bool m_every_name = false;  // both parts begin with "*"
};

// The short names of a directory's entries, in the same order as `names`.
std::vector<std::string> short_names(const std::vector<std::string>& names);

}  // namespace zuv::platform
