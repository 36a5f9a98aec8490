// ｼﾞｬﾝﾌﾟ: the main window lists the directory of a found file with the search pattern.
// The save question of the listing on screen comes first when its comments were changed.
#pragma once

#include <string>

namespace zuv {

// The directory of a result: the text before its last "\", or "X:\" for a file in a root.
std::string result_directory(const std::string& path);

// Sets the listing pattern to "*.*" and, when a result is given, makes its drive and
// directory current (in the wildcard dialog too, with `pattern`) and lists it with
// `pattern`. False when the window must stay: the comments could not be saved.
bool jump_to_result(const std::string& path, const std::string& pattern);

}  // namespace zuv
