// libdirkit.so's exports, resolved once.
#include "platform/dirkit_library.h"

#include "platform/shared_library.h"

namespace zuv::platform {

// Fills a table of function pointers on the first call and returns that same table afterwards.
// Both function-local statics are initialised under the language's own guard, so concurrent first
// calls wait for one another.
const DirkitLibrary& dirkit_library()
{
    static const SharedLibrary library("libdirkit.so");
    // If a lookup throws, only this table stays unset: the next call reuses the loaded library and
    // repeats the lookups.
    static const DirkitLibrary exports = [] {
        DirkitLibrary k;
        k.find_first = library.function<decltype(k.find_first)>("FINDFIRST");
        k.find_next = library.function<decltype(k.find_next)>("FINDNEXT");
        k.get_ffblk = library.function<decltype(k.get_ffblk)>("GETFFBLK");
        k.set_ffblk = library.function<decltype(k.set_ffblk)>("SETFFBLK");
        k.get_long_name = library.function<decltype(k.get_long_name)>("GETLONGNAME");
        k.space_to_tab = library.function<decltype(k.space_to_tab)>("SPACE2TAB");
        k.tab_to_space = library.function<decltype(k.tab_to_space)>("TAB2SPACE");
        k.lib_main = library.function<decltype(k.lib_main)>("LIBMAIN");
        k.exit_procedure = library.function<decltype(k.exit_procedure)>("WEP");
        return k;
    }();
    return exports;
}

}  // namespace zuv::platform
