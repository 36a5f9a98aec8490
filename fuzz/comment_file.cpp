// Fuzz target: the comment-file reader. The input is "zuvi.dat" of the current directory;
// it is loaded, indexed and matched against the keys of a few names.
#include <cstddef>
#include <cstdint>

#include "comments/comment_tables.h"
#include "comments/comment_file.h"
#include "fuzz/fuzz_support.h"
#include "comments/comment_key.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_file(fuzz::drive_c() / "zuvi.dat", fuzz::as_text(data, size));
    comment_tables().CommentFile = "zuvi.dat";
    load_comments();
    CommentIndex index;
    index.rebuild();
    for (const char* name : {"README.TXT", "a", "日本語.doc", "LONGFILENAME.TEXT"})
        index.match(row_key_for(name));
    for (int i = 1; i <= comment_tables().NumCmts; ++i)
        if (index.match(comment_tables().CmtName[i]) == 0)
            fuzz::fail("a loaded key does not match");
    return 0;
}
