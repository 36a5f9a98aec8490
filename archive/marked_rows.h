// The names of the listing's marked rows, as the archive commands take them.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// FileName of every marked row, in row order.
std::vector<std::string> marked_names();

}  // namespace zuv
