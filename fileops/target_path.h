// The normalisation of a typed or chosen target directory, shared by the copies and moves.
#pragma once

#include <string>

namespace zuv {

// A single character (a drive letter) gets ":", then a text ending in neither "\" nor ":"
// gets "\": "D" -> "D:", "C:\TMP" -> "C:\TMP\"; "C:\TMP\" and "D:" stay. The file n then
// goes to the result + n. An empty text stays empty.
std::string normalise_target(std::string t);

}  // namespace zuv
