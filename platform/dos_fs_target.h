// A DOS path resolved to the host: the directory that holds the entry, the last component
// as given and what it matched there. Private to the file system's implementation.
#pragma once

#include <string>
#include <vector>

#include "platform/dos_fs.h"
#include "platform/dos_name_index.h"
#include "platform/host_path.h"

namespace zuv::platform {

struct DosFileSystem::Target {
    char drive = 'C';
    std::vector<std::string> parents;  // host names of the components before the last
    std::string dir;                   // host directory holding the entry (the root for a root)
    std::string given;                 // the last component as given; empty for a drive root
    NameLookup found;                  // what `given` matched in `dir`

    bool is_root() const { return given.empty(); }
    bool exists() const { return is_root() || found.match != NameMatch::kNone; }
    // The host name of the entry: the one found, else the one given (a file to be created).
    const std::string& name() const { return found.match != NameMatch::kNone ? found.name : given; }
    std::string host() const
    {
        if (is_root())
            return dir;
        return host_child(dir, name());
    }
};

}  // namespace zuv::platform
