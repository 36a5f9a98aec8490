// Fuzz target: the comment-file reader. The input is "zuvi.dat" of the current directory;
// it is loaded, indexed and matched against the keys of a few names, and every line whose
// key can match a row must be found under its key.
#include <cstddef>
#include <cstdint>

#include "comments/comment_file.h"
#include "comments/comment_key.h"
#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "fuzz/fuzz_support.h"

using namespace zuv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::as_text(data, size);
    fuzz::write_file(fuzz::drive_c() / "zuvi.dat", bytes);
    comment_tables().CommentFile = "zuvi.dat";
    CommentIndex index;
    index.load();
    for (const char* name : {"README.TXT", "a", "日本語.doc", "LONGFILENAME.TEXT", "한국어.txt"})
        (void)index.match(row_key_for(name));
    for_each_line(bytes, [&](std::string_view line) {
        if (key_can_match(line) && index.match(comment_line_key(line)).data() == nullptr)
            fuzz::fail("a loaded key does not match");
    });
    return 0;
}
