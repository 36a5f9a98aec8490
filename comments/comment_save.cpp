// The bytes a save writes, and the save.
#include "comments/comment_save.h"

#include <unordered_map>
#include <unordered_set>

#include "comments/comment_file_io.h"
#include "comments/comment_key.h"
#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "comments/line_key_set.h"
#include "platform/dos_fs.h"
#include "platform/text_codec.h"

namespace zuv {

namespace {

std::string trim_right(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool exists(const std::string& name) { return !name.empty() && platform::dos().attributes(name).ok(); }

}  // namespace

bool comment_key_names_entry(const std::string& key)
{
    if (key.empty())
        return false;
    if (key.front() == '"')
        return exists(name_of_quoted_key(key));
    // A 12-byte key: the name part in bytes 1 to 9 and the extension in 10 to 12, or a
    // name without extension over all twelve.
    const std::string bytes = platform::utf8_to_cp932_lossy(key);
    const std::string base = trim_right(platform::cp932_to_utf8(bytes.substr(0, 9)));
    const std::string ext = trim_right(platform::cp932_to_utf8(bytes.size() > 9 ? bytes.substr(9) : ""));
    if (exists(ext.empty() ? base : base + "." + ext))
        return true;
    return exists(trim_right(key));
}

std::string comment_file_bytes(const std::vector<CommentRow>& rows, std::string_view current,
                               KeepEntries keep)
{
    // The entries the rows were listed with, by key (the first of a key shown twice).
    const ListedComments& entries = comment_tables().Listed;
    std::unordered_map<std::string_view, std::string_view> listed;
    listed.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ListedComments::View entry = entries[i];
        listed.emplace(entry.key, entry.line);
    }
    std::string bytes;
    bytes.reserve(current.size() + rows.size() * 16);
    // Keys written once: the rows' (their comments are the grid's), then every kept line's,
    // so that a later line of the same key, which is never shown, is dropped. The kept
    // lines are held as their places in `current`, however many there are.
    std::unordered_set<std::string> written;
    std::size_t keyed = 0;
    for_each_line(current, [&](std::string_view line) { keyed += key_can_match(line) ? 1 : 0; });
    LineKeySet kept(current, keyed);
    for (const CommentRow& row : rows) {
        const auto base = listed.find(row.key);
        const bool had_one = base != listed.end();
        if (had_one && comment_line_text(base->second) == row.text) {
            bytes += base->second;  // not edited: the line as it was listed
            bytes += "\r\n";
        } else if (!row.text.empty()) {
            bytes += comment_line(row.key, row.text);
            bytes += "\r\n";
        } else if (!had_one) {
            continue;  // no comment, then or now: a line another program adds is kept
        }
        written.insert(row.key);
    }
    for_each_line(current, [&](std::string_view line) {
        const std::string key = comment_line_key(line);
        if (written.count(key))
            return;
        if (keep == KeepEntries::ThatExist && !comment_key_names_entry(key))
            return;
        if (!kept.insert(line))
            return;
        bytes += line;
        bytes += "\r\n";
    });
    return bytes;
}

platform::Status save_comment_file(const std::string& path, const std::vector<CommentRow>& rows,
                                   KeepEntries keep)
{
    if (comment_tables().TooLarge)
        return platform::Status::failure(kCommentFileTooLarge);
    const platform::Result<std::string> current = read_comment_file(path);
    if (!current)
        return platform::Status::failure(current.error());
    return write_comment_file(path, comment_file_bytes(rows, *current, keep));
}

}  // namespace zuv
