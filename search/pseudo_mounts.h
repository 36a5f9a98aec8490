// The mount points of pseudo file systems (proc, sysfs, devpts, cgroup and the like),
// which the search walk does not enter: a drive that maps "/" would otherwise wander
// through the kernel's views of processes and devices, some of which never end.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace zuv {

// Whether a file system type names a pseudo file system.
bool is_pseudo_file_system(std::string_view type);

// The host paths at which pseudo file systems are mounted, from the text of
// /proc/self/mountinfo (mount points there escape blanks and the like as \040).
std::unordered_set<std::string> pseudo_mount_points(std::string_view mountinfo);

// The same for this process, read from /proc/self/mountinfo (empty when it cannot be read).
std::unordered_set<std::string> pseudo_mount_points();

}  // namespace zuv
