// Finding the pseudo file systems in the mount table.
#include "search/pseudo_mounts.h"

#include <fstream>
#include <sstream>

namespace zuv {

namespace {

// A mount point as the table writes it: blanks, tabs, newlines and backslashes as octal
// escapes.
std::string unescape(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash with fewer than three characters after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            // A first digit of at most 3 keeps the value within one byte: \377 is 255.
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a blank; the loop's own step then
                // passes the fourth character.
                out += char((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

}  // namespace

bool is_pseudo_file_system(std::string_view type)
{
    static constexpr std::string_view kTypes[] = {
        "proc", "sysfs", "devpts", "devtmpfs", "cgroup", "cgroup2", "debugfs", "tracefs",
        "securityfs", "pstore", "bpf", "configfs", "fusectl", "mqueue", "hugetlbfs",
        "autofs", "binfmt_misc", "efivarfs", "selinuxfs", "rpc_pipefs", "nsfs", "binder",
    };
    // The whole type must match, letter case included, so "tmpfs" is not caught by "devtmpfs".
    for (std::string_view t : kTypes)
        if (type == t)
            return true;
    return false;
}

std::unordered_set<std::string> pseudo_mount_points(std::string_view mountinfo)
{
    // Each line: id parent major:minor root mount-point options [optional...] - type source super-options
    std::unordered_set<std::string> points;
    std::istringstream lines{std::string(mountinfo)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mount_point, field;
        if (!(fields >> id >> parent >> device >> root >> mount_point))
            continue;
        // The number of optional fields varies from line to line, so the type can only be found by
        // reading up to the lone "-".
        while (fields >> field && field != "-") {
        }
        std::string type;
        // A line that ends before its "-" or its type is skipped, and the rest of the table still
        // counts.
        if (field != "-" || !(fields >> type))
            continue;
        // The mount point is unescaped only after the line was split, since a decoded blank would
        // have cut the path in two; the set keeps a path mounted over twice once.
        if (is_pseudo_file_system(type))
            points.insert(unescape(mount_point));
    }
    return points;
}

std::unordered_set<std::string> pseudo_mount_points()
{
    std::ifstream in("/proc/self/mountinfo");
    std::ostringstream text;
    // If the file did not open, nothing is inserted and the empty text parses to an empty set.
    text << in.rdbuf();
    return pseudo_mount_points(text.str());
}

}  // namespace zuv
