// Fuzz target: the [Extensions] reader of "win.ini". The input is the program directory's
// win.ini; the association list is built and asked for the pictures of a few keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "comments/comment_key.h"
#include "core/program_identity.h"
#include "fuzz/fuzz_support.h"
#include "launch/assoc_exts.h"
#include "listing/listing_model.h"
#include "listing/row_key.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    unsetenv("windir");
    fuzz::write_file(fuzz::drive_c() / "win.ini", fuzz::as_text(data, size));
    program().AppDir = "C:\\";
    LoadAssocExts();
    if (listing().AssocExts().empty() || listing().AssocExts()[0] != ' ')
        fuzz::fail("the association list does not begin with a blank");
    for (const char* name : {"README.TXT", "a.doc", "NOEXT", "日本語.ｴｸｾﾙ", "X.EXE"})
        file_picture(picture_key(name), listing().AssocExts());
    return 0;
}
