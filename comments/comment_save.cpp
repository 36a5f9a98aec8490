// The lines a save writes, and the file's replacement.
#include "comments/comment_save.h"

#include <unordered_set>

#include "comments/comment_key.h"
#include "comments/comment_tables.h"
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

std::vector<std::string> comment_file_lines(const std::vector<CommentRow>& rows, KeepEntries keep)
{
    std::vector<std::string> lines;
    // Keys written once: a listed row's key (its comment is the grid's), then every kept
    // entry's, so that a later entry of the same key, which is never shown, is dropped.
    std::unordered_set<std::string> written;
    for (const CommentRow& row : rows) {
        written.insert(row.key);
        if (!row.text.empty())
            lines.push_back(row.key + " " + row.text);
    }
    const auto& t = comment_tables();
    for (int i = 1; i <= t.NumCmts && i < int(t.CmtName.size()); ++i) {
        const std::string& key = t.CmtName[std::size_t(i)];
        if (t.CmtUsed[std::size_t(i)] || written.count(key))
            continue;
        if (keep == KeepEntries::ThatExist && !comment_key_names_entry(key))
            continue;
        written.insert(key);
        lines.push_back(key + " " + t.CmtText[std::size_t(i)]);
    }
    return lines;
}

platform::Status write_comment_file(const std::string& path, const std::vector<std::string>& lines)
{
    return platform::dos().write_text_lines(path, lines);
}

}  // namespace zuv
