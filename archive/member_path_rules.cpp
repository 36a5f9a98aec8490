// Splitting and checking member paths.
#include "archive/member_path_rules.h"

namespace zuv {

namespace {

// Turns an archive member's name into path components below a destination. A drive letter is cut
// off first, then the rest is split at either kind of slash. Refusal is reported as text in the
// result rather than by failing, so a caller must look at `refused` before it uses `parts`.
bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_drive(std::string_view name)
{
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

MemberPath split_member_path(std::string_view name)
{
    MemberPath path;
    if (is_drive(name)) {
        name.remove_prefix(2);
        path.root_removed = true;
    }
    if (!name.empty() && is_separator(name.front()))
        path.root_removed = true;
    std::size_t at = 0;
    // `<=` lets a last empty part through, as in "a/", where `at` ends equal to the size; substr
    // accepts that position.
    while (at <= name.size()) {
        std::size_t end = at;
        while (end < name.size() && !is_separator(name[end]))
            ++end;
        const std::string_view part = name.substr(at, end - at);
        // Splitting goes on after "..", so a refused path can still hold parts: "a/../b" leaves
        // "a" and "b".
        if (part == "..")
            path.refused = "「..」を含むため解凍しません";
        else if (!part.empty() && part != ".")
            path.parts.emplace_back(part);
        at = end + 1;
    }
    // Reached by names such as "", "C:\" or "./"; a refusal already set for ".." is kept.
    if (path.refused.empty() && path.parts.empty())
        path.refused = "名前がないため解凍しません";
    return path;
}

std::string shown_path(const std::vector<std::string>& parts)
{
    std::string shown;
    for (const std::string& part : parts)
        shown += (shown.empty() ? "" : "\\") + part;
    return shown;
}

std::string case_key(std::string_view name)
{
    std::string key(name);
    // Bytes of multi-byte UTF-8 characters lie outside a to z, so they stay unchanged.
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

}  // namespace zuv
