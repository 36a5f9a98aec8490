// Fuzz target: the comment-file reader. The input is "zuvi.dat" of the current directory;
// it is loaded, indexed and matched against the keys of a few names.
#include <cstddef>
#include <cstdint>

#include "app/program_state.h"
#include "comments/comment_file.h"
#include "fuzz/fuzz_support.h"
#include "listing/row_key.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_file(fuzz::drive_c() / "zuvi.dat", fuzz::as_text(data, size));
    state().CommentFile = "zuvi.dat";
    load_comments();
    CommentIndex index;
    index.rebuild();
    for (const char* name : {"README.TXT", "a", "日本語.doc", "LONGFILENAME.TEXT"})
        index.match(RowKey(name));
    for (int i = 1; i <= state().NumCmts; ++i)
        if (index.match(state().CmtName[i]) == 0)
            fuzz::fail("a loaded key does not match");
    return 0;
}
