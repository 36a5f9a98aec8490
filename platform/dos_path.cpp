// DOS path texts.
#include "platform/dos_path.h"

#include "platform/dos_path_parts.h"

namespace zuv::platform {

// Works on the characters of a path alone, and cuts mostly at the last backslash. The root test
// tells the parent and trimming functions which backslash may not be removed, and joining leans on
// the function that adds one only where it is missing.
bool is_dos_root(std::string_view path)
{
    return path == "\\" || (path.size() == 3 && is_drive_letter(path[0]) && path.substr(1) == ":\\");
}

std::string join_dos_path(std::string_view dir, std::string_view name)
{
    std::string joined = with_trailing_backslash(dir);
    joined += name;
    return joined;
}

std::string dos_parent(std::string_view path)
{
    const auto slash = path.rfind('\\');
    if (slash == std::string_view::npos || is_dos_root(path))
        return "";
    const std::string_view head = path.substr(0, slash);
    // When the head is empty or just "C:", the backslash belongs to the root and stays: "C:\A" has
    // it at index 2, so three characters, "C:\", are returned.
    if (head.empty() || (head.size() == 2 && is_drive_letter(head[0]) && head[1] == ':'))
        return std::string(path.substr(0, slash + 1));
    return std::string(head);
}

std::string last_dos_component(std::string_view path)
{
    const auto slash = path.rfind('\\');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> dos_components(std::string_view path) { return split_components(path, '\\'); }

std::string with_trailing_backslash(std::string_view path)
{
    std::string out(path);
    if (out.empty() || out.back() != '\\')
        out += '\\';
    return out;
}

std::string without_trailing_backslash(std::string_view path)
{
    std::string out(path);
    // Both tests run again before each removal, so a drive root written with two backslashes loses
    // one and stops at "C:\".
    while (out.size() > 1 && out.back() == '\\' && !is_dos_root(out))
        out.pop_back();
    return out;
}

char dos_drive_letter(std::string_view path)
{
    if (path.size() < 2 || path[1] != ':' || !is_drive_letter(path[0]))
        return 0;
    return path[0] >= 'a' ? char(path[0] - 'a' + 'A') : path[0];
}

std::string normalise_target(std::string t)
{
    if (t.size() == 1 && is_drive_letter(t[0]))
        t += ':';
    // A final ":" stays bare, so "D:" plus a file name still refers to the drive's current
    // directory, not its root.
    if (!t.empty() && t.back() != '\\' && t.back() != ':')
        t += '\\';
    return t;
}

}  // namespace zuv::platform
