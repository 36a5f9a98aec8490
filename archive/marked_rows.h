// The marked rows ("*" in column 0) of the main window's grid, in row order, reached by
// making each row the grid's current row in column 0 as the archive commands walk them.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// The names of the marked rows, in row order; the grid's current cell ends in column 0 of
// the last row.
std::vector<std::string> walk_marked_names();

}  // namespace zuv
