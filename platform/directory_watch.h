// Watching one host directory for entries made, removed, renamed, written or touched by
// any program, without blocking: the listing asks now and then whether it must follow.
#pragma once

#include <memory>
#include <string>

namespace zuv::platform {

class DirectoryWatch {
public:
    virtual ~DirectoryWatch() = default;
    // Watches `host_directory` from now on, instead of the directory watched before; false
    // when it cannot be watched (nothing is watched then).
    virtual bool watch(const std::string& host_directory) = 0;
    // Whether the watched directory's entries changed since the last call; never blocks.
    virtual bool changed() = 0;
};

// The watch of the system (inotify); nullptr when the system gives none.
std::unique_ptr<DirectoryWatch> open_directory_watch();

}  // namespace zuv::platform
