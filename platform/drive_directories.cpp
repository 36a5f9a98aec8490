// The current directory of each drive in the process environment (ZUV_DIR_C = "C:\WORK").
#include "platform/drive_directories.h"

#include <cstdlib>

#include "platform/dos_path_parts.h"

namespace zuv::platform {

// Keeps one environment variable per drive letter, its name built by one function for reading,
// writing and clearing alike. Writing stores the text as given; the checks are made on reading,
// where a value that fails them counts as the root.
std::string drive_directory_variable(char drive)
{
    return std::string("ZUV_DIR_") + static_cast<char>('A' + drive_index(drive));
}

std::string stored_drive_directory(char drive)
{
    const char* value = std::getenv(drive_directory_variable(drive).c_str());
    if (!value)
        return {};
    std::string_view text = value;
    // The length is tested first because the other tests read the first three characters. The
    // letter's case does not matter: "c:\WORK" passes for drive C.
    if (text.size() < 3 || !is_drive_letter(text[0]) || drive_index(text[0]) != drive_index(drive) ||
        text[1] != ':' || text[2] != '\\')
        return {};
    std::vector<std::string> parts = split_components(text.substr(3), '\\');
    for (const std::string& p : parts)
        if (p == "." || p == ".." || p.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
            return {};
    // Splitting and rejoining drops doubled and trailing separators, so "C:\WORK\SUB\" gives
    // "WORK\SUB".
    return join_components(parts, '\\');
}

void store_drive_directory(char drive, std::string_view below_root)
{
    std::string value = std::string(1, static_cast<char>('A' + drive_index(drive))) + ":\\";
    value += below_root;
    setenv(drive_directory_variable(drive).c_str(), value.c_str(), 1);
}

void forget_drive_directories()
{
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        unsetenv(drive_directory_variable(letter).c_str());
}

}  // namespace zuv::platform
