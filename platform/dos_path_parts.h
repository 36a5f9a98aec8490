// Small text helpers shared by the path code of the DOS file system: drive letters,
// splitting and joining path components, and the process working directory.
#pragma once

#include <unistd.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_fs_host.h"

namespace zuv::platform {

inline bool is_drive_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 0 for A: (either case).
inline int drive_index(char letter) { return (letter >= 'a' ? letter - 'a' + 'A' : letter) - 'A'; }

// The non-empty pieces of `text` between separators.
inline std::vector<std::string> split_components(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t j = text.find(separator, i);
        if (j == std::string_view::npos)
            j = text.size();
        if (j > i)
            parts.emplace_back(text.substr(i, j - i));
        i = j + 1;
    }
    return parts;
}

inline std::string join_components(const std::vector<std::string>& parts, char separator)
{
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += separator;
        out += p;
    }
    return out;
}

// The process working directory as getcwd gives it; empty when it is gone.
inline std::string working_directory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

inline bool is_host_directory(const std::string& host)
{
    HostEntry entry;
    return host_entry(host, entry) == 0 && entry.is_directory();
}

}  // namespace zuv::platform
