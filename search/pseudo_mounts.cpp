// Finding the pseudo file systems in the mount table.
#include "search/pseudo_mounts.h"

#include "platform/mount_table.h"

namespace zuv {

namespace {

// Both overloads end here, so a given text and the live table are filtered alike; an empty table
// gives an empty set.
std::unordered_set<std::string> pseudo_points_of(const std::vector<platform::MountEntry>& table)
{
    std::unordered_set<std::string> points;
    // Mounts stacked on one point give one entry, and one pseudo mount among them is enough.
    for (const platform::MountEntry& m : table)
        if (m.pseudo)
            points.insert(m.point);
    return points;
}

}  // namespace

std::unordered_set<std::string> pseudo_mount_points(std::string_view mountinfo)
{
    return pseudo_points_of(platform::parse_mount_table(mountinfo));
}

std::unordered_set<std::string> pseudo_mount_points()
{
    return pseudo_points_of(platform::this_process_mounts());
}

}  // namespace zuv
