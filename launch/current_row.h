// The file a command acts on: FileName of the main grid's current row ("" for a row the
// listing has no name for).
#pragma once

#include <string>

namespace zuv {

std::string current_row_file_name();

}  // namespace zuv
