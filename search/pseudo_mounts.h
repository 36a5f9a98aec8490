// The mount points of pseudo file systems (proc, sysfs, devpts, cgroup and the like),
// which the search walk does not enter: a drive that maps "/" would otherwise wander
// through the kernel's views of processes and devices, some of which never end.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace zuv {

// The host paths at which pseudo file systems are mounted (platform/mount_table.h's rule),
// from the text of /proc/self/mountinfo.
std::unordered_set<std::string> pseudo_mount_points(std::string_view mountinfo);

// The same for this process, read from /proc/self/mountinfo (empty when it cannot be read).
std::unordered_set<std::string> pseudo_mount_points();

}  // namespace zuv
