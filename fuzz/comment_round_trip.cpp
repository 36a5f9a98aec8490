// Fuzz target: a comment file saved unchanged. The input is "zuvi.dat" of the current
// directory. It is loaded with rows for the keys of its lines (the first 64 keys that can
// match a row), saved from those rows as they were listed, keeping every other line, and
// loaded again. The saved file must hold the first line of every key of the input, byte
// for byte, once, and nothing else; the rows must show what they showed before.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "comments/comment_file.h"
#include "comments/comment_line.h"
#include "comments/comment_save.h"
#include "comments/comment_tables.h"
#include "fuzz/fuzz_support.h"

using namespace zuv;

namespace {

// The rows of a listing of the file: each key with the comment it shows.
std::vector<CommentRow> listed(const std::string& bytes, const std::vector<std::string>& keys)
{
    fuzz::write_file(fuzz::drive_c() / "zuvi.dat", bytes);
    comment_tables().CommentFile = "zuvi.dat";
    CommentIndex index;
    index.load();
    std::vector<CommentRow> rows;
    for (const std::string& key : keys) {
        const std::string_view line = index.match(key);
        rows.push_back({key, line.data() ? comment_line_text(line) : ""});
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::as_text(data, size);
    std::unordered_map<std::string, std::string> first_line;  // by key
    std::vector<std::string> keys;
    for_each_line(bytes, [&](std::string_view line) {
        const std::string key = comment_line_key(line);
        if (first_line.emplace(key, std::string(line)).second && key_can_match(line) && keys.size() < 64)
            keys.push_back(key);
    });

    const std::vector<CommentRow> before = listed(bytes, keys);
    const std::string saved = comment_file_bytes(before, bytes, KeepEntries::All);

    std::unordered_map<std::string, int> written;
    std::size_t lines = 0;
    for_each_line(saved, [&](std::string_view line) {
        ++lines;
        const std::string key = comment_line_key(line);
        const auto it = first_line.find(key);
        if (it == first_line.end())
            fuzz::fail("a saved line has a key the file did not have");
        if (it->second != line)
            fuzz::fail("the line of a key changed its bytes or came under another key");
        if (++written[key] > 1)
            fuzz::fail("a key was written twice");
    });
    if (lines != first_line.size())
        fuzz::fail("a key of the file was not written");

    const std::vector<CommentRow> after = listed(saved, keys);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (after[i].text != before[i].text)
            fuzz::fail("a row shows another comment after the save");
    return 0;
}
