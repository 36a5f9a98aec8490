// liblha.so's exports, resolved once.
#include "platform/lha_library.h"

#include "platform/shared_library.h"

namespace zuv::platform {

// Looks the exports up by name through a static library object and hands every caller the same
// table of function pointers.
const LhaLibrary& lha_library()
{
    static const SharedLibrary library("liblha.so");
    // A throw in here leaves this static uninitialized but the library object constructed, so the
    // next call repeats only the lookups.
    static const LhaLibrary exports = [] {
        LhaLibrary k;
        k.run = library.function<decltype(k.run)>("LHA");
        k.set_cursor_mode = library.function<decltype(k.set_cursor_mode)>("LhaSetCursorMode");
        k.set_background_mode = library.function<decltype(k.set_background_mode)>("LhaSetBackGroundMode");
        return k;
    }();
    return exports;
}

}  // namespace zuv::platform
