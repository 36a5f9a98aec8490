// The rows an archive command works on: the marked rows ("*" in column 0) of the main
// window's grid in row order, reached by making each row the grid's current row in column
// 0 as the commands walk them, or the current row alone when nothing is marked.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// The names of the marked rows, in row order; the grid's current cell ends in column 0 of
// the last row.
std::vector<std::string> walk_marked_names();

// The name of the grid's current row ("" when the row has none).
std::string current_row_name();

}  // namespace zuv
