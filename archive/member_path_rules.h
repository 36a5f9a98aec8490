// The path rules of extraction: a member's UTF-8 name split into the components it is
// written under, relative to the destination. "/" and "\" both separate components; empty
// and "." components are left out. A leading separator or drive letter ("C:", "C:\") is
// removed (the caller says so once in its report); a path holding ".." is refused, so that
// nothing lands outside the destination.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv {

struct MemberPath {
    std::vector<std::string> parts;
    bool root_removed = false;   // a leading separator or drive letter was taken away
    std::string refused;         // why it may not be extracted; empty when it may
};

MemberPath split_member_path(std::string_view name);

// The components joined with "\", as the user sees paths.
std::string shown_path(const std::vector<std::string>& parts);

// The key under which names that differ only in ASCII letter case are the same entry.
std::string case_key(std::string_view name);

}  // namespace zuv
