// Helpers shared by the directory and file lists: comparing two DOS paths.
#pragma once

#include <string>
#include <string_view>

namespace zuv::ui::detail {

// The same path, letters compared without case.
bool same_path(std::string_view a, std::string_view b);

}  // namespace zuv::ui::detail
