// DOS name rules: wildcard matching, the 8.3 test, short aliases, ASCII upper-casing.
//
// Alias rule: a host name that does not fit 8.3 is shown as BASE~N.EXT, where BASE is the
// part before the last "." with blanks, dots and characters not allowed in DOS names
// removed, upper-cased (ASCII) and cut to 6 bytes less the digits of N beyond one (never
// splitting a UTF-8 character), EXT the first 3 such bytes of the part after the last "."
// and N counts from 1: the names of a directory get their aliases in byte order of name,
// each the lowest N not already taken by an alias or an 8.3 name of that directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::platform {

std::string ascii_upper(std::string_view text);

// True when the name fits 8.3 in UTF-8 bytes: 1..8 before an optional single dot, at most 3
// after it, and no character that DOS names forbid.
bool fits_8_3(std::string_view name);

// DOS wildcard match, case-insensitive (ASCII): "?" is one character, "*" the rest of the
// name part or of the extension part (split at the last "."). "*.*" matches every name.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

// The short names of a directory's entries, in the same order as `names`.
std::vector<std::string> short_names(const std::vector<std::string>& names);

}  // namespace zuv::platform
