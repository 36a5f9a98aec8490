// Path joining, name order and path comparison of the directory and file lists.
#include "ui/dos_lists.h"

#include <algorithm>

#include "platform/dos_names.h"

namespace zuv::ui::detail {

namespace {

unsigned char upper(char c)
{
    return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
}

// Byte order of the upper-cased names, without building them.
bool name_before(const std::string& a, const std::string& b)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = upper(a[i]), y = upper(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

}  // namespace

std::string join_dos_path(std::string_view dir, std::string_view name)
{
    std::string joined(dir);
    if (joined.empty() || joined.back() != '\\') joined += '\\';
    joined += name;
    return joined;
}

void sort_by_name(std::vector<std::string>& names)
{
    if (std::is_sorted(names.begin(), names.end(), name_before)) return;
    std::stable_sort(names.begin(), names.end(), name_before);
}

bool same_path(std::string_view a, std::string_view b)
{
    return platform::ascii_upper(a) == platform::ascii_upper(b);
}

}  // namespace zuv::ui::detail
