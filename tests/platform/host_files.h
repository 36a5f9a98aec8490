// Reading host files back in tests over temporary drives: a file's bytes, the sorted
// names in a directory (none when it cannot be read), a file's mode bits and its mtime.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace zuv::platform {

inline std::string slurp(const std::string& host)
{
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> host_names(const std::string& dir)
{
    std::vector<std::string> out;
    std::error_code ignored;
    for (const auto& e : std::filesystem::directory_iterator(dir, ignored))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

inline mode_t mode_of(const std::string& host)
{
    struct stat st {};
    stat(host.c_str(), &st);
    return st.st_mode & 07777;
}

inline time_t mtime_of(const std::string& host)
{
    struct stat st {};
    stat(host.c_str(), &st);
    return st.st_mtim.tv_sec;
}

}  // namespace zuv::platform
