// Helpers shared by the directory and file lists: joining a DOS directory and a name, and
// putting names into the order the lists show (ASCII case-insensitive).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::ui::detail {

// "C:\" + "A" is "C:\A"; "C:\X" + "A" is "C:\X\A".
std::string join_dos_path(std::string_view dir, std::string_view name);
// Sorts by upper-cased name; a list already in order is left as it is.
void sort_by_name(std::vector<std::string>& names);
// The same path, letters compared without case.
bool same_path(std::string_view a, std::string_view b);

}  // namespace zuv::ui::detail
