// ListDirectory: turns the current directory into the rows of the main window's grid —
// an optional parent row, the subdirectories, then the files of the pattern — with the
// per-row tables FileName and RowKey, comments from the comment file, sizes and dates.
#pragma once

#include <string>

namespace zuv {

void ListDirectory(const std::string& pattern);

// The path display: the current directory and the pattern, joined with "\" except at a
// drive root.
std::string path_display_text(const std::string& directory, const std::string& pattern);

}  // namespace zuv
