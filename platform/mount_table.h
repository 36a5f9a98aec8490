// The mount table read through libmount: each mount point with its file system type and
// whether that type is a network file system or a pseudo file system (the kernel's views
// of processes, devices and the like, which hold no user files).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuv::platform {

struct MountEntry {
    std::string point;  // host path, escapes such as \040 resolved
    std::string type;   // "ext4", "nfs4", "fuse.sshfs", ...
    bool network = false;
    bool pseudo = false;
};

// The entries of a mount table in either of the kernel's forms (/proc/self/mounts or
// /proc/self/mountinfo), in table order; a line libmount cannot read is passed over.
std::vector<MountEntry> parse_mount_table(std::string_view text);

// The table of this process, from /proc/self/mountinfo (empty when it cannot be read).
std::vector<MountEntry> this_process_mounts();

// The two type rules on their own.
bool is_network_file_system(std::string_view type);
bool is_pseudo_file_system(std::string_view type);

}  // namespace zuv::platform
