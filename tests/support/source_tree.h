// Where the repository's shipped files are found from a test: ZUV_SOURCE_DIR when it is
// set, else the tree this test file was compiled from.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace zuv::testing {

inline std::filesystem::path source_tree()
{
    if (const char* dir = std::getenv("ZUV_SOURCE_DIR"); dir && *dir)
        return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace zuv::testing
