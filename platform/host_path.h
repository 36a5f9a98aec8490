// Host (POSIX) path texts: the path of a name within a host directory.
#pragma once

#include <string>
#include <string_view>

namespace zuv::platform {

// `name` within the host directory `dir`; a directory that ends in "/" (the root) gets no
// second one.
inline std::string host_child(std::string_view dir, std::string_view name)
{
    std::string path(dir);
    if (!path.ends_with('/'))
        path += '/';
    path += name;
    return path;
}

}  // namespace zuv::platform
