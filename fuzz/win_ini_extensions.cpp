// Fuzz target: the [Extensions] reader of "win.ini". The input is the program directory's
// win.ini; the association list is built and asked for the pictures of a few keys.
#include <cstdlib>
#include <cstddef>
#include <cstdint>

#include "app/program_state.h"
#include "fuzz/fuzz_support.h"
#include "launch/assoc_exts.h"
#include "listing/row_key.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    unsetenv("windir");
    fuzz::write_file(fuzz::drive_c() / "win.ini", fuzz::as_text(data, size));
    state().AppDir = "C:\\";
    LoadAssocExts();
    if (state().AssocExts.empty() || state().AssocExts[0] != ' ')
        fuzz::fail("the association list does not begin with a blank");
    for (const char* name : {"README.TXT", "a.doc", "NOEXT", "日本語.ｴｸｾﾙ", "X.EXE"})
        file_picture(RowKey(name), state().AssocExts);
    return 0;
}
