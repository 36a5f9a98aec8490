// Path joining and path comparison of the directory and file lists.
#include "ui/dos_lists.h"

#include "platform/dos_names.h"

namespace zuv::ui::detail {

std::string join_dos_path(std::string_view dir, std::string_view name)
{
    std::string joined(dir);
    if (joined.empty() || joined.back() != '\\') joined += '\\';
    joined += name;
    return joined;
}

bool same_path(std::string_view a, std::string_view b)
{
    return platform::ascii_upper(a) == platform::ascii_upper(b);
}

}  // namespace zuv::ui::detail
