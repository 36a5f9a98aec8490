// Path comparison of the directory and file lists.
#include "ui/dos_lists.h"

#include "platform/dos_names.h"

namespace zuv::ui::detail {

bool same_path(std::string_view a, std::string_view b)
{
    return platform::ascii_upper(a) == platform::ascii_upper(b);
}

}  // namespace zuv::ui::detail
