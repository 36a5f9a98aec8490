// The exports of libdirkit.so, called through the library the program ships beside itself
// (FINDFIRST, FINDNEXT, GETFFBLK, SETFFBLK, GETLONGNAME, SPACE2TAB, TAB2SPACE, LIBMAIN,
// WEP). The types are those of the library's C header, dirkit/dirkit.h.
#pragma once

#include <cstdint>

struct ffblk;

namespace zuv::platform {

struct DirkitLibrary {
    std::int16_t (*find_first)(std::int16_t mode, const char* path, char* line, std::int16_t flag);
    std::int16_t (*find_next)(char* line, std::int16_t flag);
    std::int16_t (*get_ffblk)(struct ffblk* record, std::int16_t flag);
    std::int16_t (*set_ffblk)(const struct ffblk* record, std::int16_t flag);
    std::int16_t (*get_long_name)(char* name, std::int16_t size, std::int16_t flag);
    std::int32_t (*space_to_tab)(const char* s, char* d, std::int16_t width, std::int16_t flag);
    std::int32_t (*tab_to_space)(const char* s, char* d, std::int16_t width, std::int16_t flag);
    std::int16_t (*lib_main)(std::uint16_t instance, std::uint16_t data_segment, std::uint16_t heap_size,
                             const char* command_line);
    std::int16_t (*exit_procedure)(std::int16_t exit_type);
};

// The library, loaded at the first call and kept for the process. Throws LibraryError
// naming the file when it is missing or lacks an export (a later call tries again).
const DirkitLibrary& dirkit_library();

}  // namespace zuv::platform
