// The file a command acts on: FileName of a row of the main window's grid, and of its
// current row ("" for a row the listing has no name for).
#pragma once

#include <string>

namespace zuv {

std::string file_name_of_row(int row);
std::string current_row_file_name();

}  // namespace zuv
