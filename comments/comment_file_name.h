// The names of the comment files: every directory's own "zuvi.dat", and the one file
// "zuviX.dat" in the program's directory that network directories without their own share.
#pragma once

#include <string>

namespace zuv {

inline constexpr char kCommentFileName[] = "zuvi.dat";
inline constexpr char kSharedCommentFileName[] = "zuviX.dat";

// The comment file of the directory `dir` ("" for the current one, else a path ending in
// "\" or ":").
inline std::string comment_file_in(const std::string& dir) { return dir + kCommentFileName; }

}  // namespace zuv
