// The key rule: the key under which a listed name stands in the listing's tables and in
// the comment file.
//
// A name that fits 8.3 in CP932 bytes (platform::fits_8_3 with NameBytes::kCp932: 1 to 8
// bytes before an optional single dot, 1 to 3 after it, no blank, no character a DOS name
// forbids, every character writable in CP932) has the 12-byte key of RowKey. Any other
// name is keyed by the whole name in double quotes, a quote inside it doubled (the
// convention of descript.ion files): such a key never equals a 12-byte key, so comment
// files written before long names keep working, and two different long names never share
// a key. A character CP932 cannot write stands as its numeric reference inside a quoted
// key ("&#xD55C;", see comment_references.h), so that the key names its file alone and
// the line can be written to the CP932 file.
#pragma once

#include <string>
#include <string_view>

namespace zuv {

// The part before the first "." fitted to 9 bytes, then the next 3 bytes after that ".";
// a name without "." fitted to 12. A character CP932 cannot hold counts as "?".
std::string RowKey(std::string_view name);

// `"` + the name with its references written and every `"` doubled + `"`.
std::string quoted_key(std::string_view name);

// The key of a name as the listing's FileName holds it: RowKey for a name that fits 8.3,
// else the quoted whole name.
std::string row_key_for(std::string_view name);

// The name inside a quoted key (quotes undoubled, references read); "" when the key is not
// a quoted key.
std::string name_of_quoted_key(std::string_view key);

}  // namespace zuv
