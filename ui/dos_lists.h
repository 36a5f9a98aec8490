// Helpers shared by the directory and file lists: joining a DOS directory and a name, and
// comparing two DOS paths.
#pragma once

#include <string>
#include <string_view>

namespace zuv::ui::detail {

// "C:\" + "A" is "C:\A"; "C:\X" + "A" is "C:\X\A".
std::string join_dos_path(std::string_view dir, std::string_view name);
// The same path, letters compared without case.
bool same_path(std::string_view a, std::string_view b);

}  // namespace zuv::ui::detail
