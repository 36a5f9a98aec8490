// The exports of liblha.so (LHA, LhaSetCursorMode, LhaSetBackGroundMode), called through
// the library the program ships beside itself. The types are those of the library's C
// header, lha/public/lha.h.
#pragma once

#include <cstdint>

namespace zuv::platform {

struct LhaLibrary {
    // Runs one command line ("a C:\X.LZH FILE", "x ...", "l ...", "t ..."); the report goes
    // into `output` (`size` bytes). One of LHA_RESULT_OK, _WARNING, _ERROR.
    std::int16_t (*run)(const char* command_line, char* output, std::int16_t size);
    std::int16_t (*set_cursor_mode)(std::int16_t mode);
    std::int16_t (*set_background_mode)(std::int16_t mode);
};

// The library, loaded at the first call and kept for the process. Throws LibraryError
// naming the file when it is missing or lacks an export (a later call tries again).
const LhaLibrary& lha_library();

}  // namespace zuv::platform
