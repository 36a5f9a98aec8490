// Reading, writing and putting lines into a comment file.
#include "comments/comment_file_io.h"

#include <unordered_map>

#include "comments/comment_line.h"
#include "platform/dos_fs.h"

namespace zuv {

namespace {

using platform::Result;
using platform::Status;

// The line end a file's last line lacks before more lines can follow it.
std::string_view missing_line_end(std::string_view bytes)
{
    return bytes.empty() || bytes.back() == '\n' ? std::string_view() : std::string_view("\r\n");
}

}  // namespace

Result<std::string> read_comment_file(const std::string& path)
{
    auto& fs = platform::dos();
    const Result<std::uint64_t> length = fs.file_length(path);
    if (!length)
        return length.error() == platform::kFileNotFound ? Result<std::string>(std::string())
                                                         : Result<std::string>::failure(length.error());
    if (*length > kCommentFileLimit)
        return Result<std::string>::failure(kCommentFileTooLarge);
    // One byte more than the limit tells a file that grew past it meanwhile.
    Result<std::string> bytes = fs.read_bytes(path, 0, kCommentFileLimit + 1);
    if (!bytes)
        return bytes.error() == platform::kFileNotFound ? Result<std::string>(std::string()) : bytes;
    if (bytes->size() > kCommentFileLimit)
        return Result<std::string>::failure(kCommentFileTooLarge);
    return bytes;
}

Status write_comment_file(const std::string& path, std::string_view bytes)
{
    return platform::dos().write_own_file(path, bytes);
}

Status put_comment_lines(const std::string& path, const std::vector<NewComment>& comments)
{
    if (comments.empty())
        return {};
    const Result<std::string> old = read_comment_file(path);
    if (!old)
        return Status::failure(old.error());
    // The line of each key, the last comment given for it; keys in the order first given.
    std::unordered_map<std::string, std::string> line_of;
    std::vector<std::string> order;
    for (const NewComment& c : comments) {
        auto [it, added] = line_of.insert_or_assign(c.key, comment_line(c.key, c.text));
        if (added)
            order.push_back(c.key);
    }

    const std::string_view bytes = *old;
    std::string updated;
    bool replaced = false;
    std::size_t copied = 0;  // bytes of the old file taken over so far
    std::size_t start = 0;
    for_each_line(bytes, [&](std::string_view line) {
        start = std::size_t(line.data() - bytes.data());
        if (!key_can_match(line))
            return;
        auto it = line_of.find(comment_line_key(line));
        if (it == line_of.end() || it->second.empty())
            return;
        if (!replaced)
            updated.reserve(bytes.size() + 256);
        updated.append(bytes.substr(copied, start - copied));
        updated += it->second;
        copied = start + line.size();
        it->second.clear();  // replaced: a later line of the key stays
        replaced = true;
    });
    std::string appended;
    for (const std::string& key : order)
        if (!line_of[key].empty())
            appended += line_of[key] + "\r\n";

    auto& fs = platform::dos();
    if (!replaced && !bytes.empty()) {
        // Nothing to replace: the lines go at the end of the file as it stands, unless it
        // is not a regular file of the directory (a link is replaced below).
        const Status added = fs.append_to_own_file(path, std::string(missing_line_end(bytes)) + appended);
        if (added ||
            (added.error() != platform::kPathFileAccessError && added.error() != platform::kFileNotFound))
            return added;
    }
    if (!replaced)
        updated.reserve(bytes.size() + appended.size() + 2);
    updated.append(bytes.substr(copied));
    if (!appended.empty())
        updated += std::string(missing_line_end(updated)) + appended;
    return write_comment_file(path, updated);
}

std::string comment_file_error_text(const std::string& path, int code)
{
    if (code != kCommentFileTooLarge)
        return platform::system_error_text(code);
    const auto full = platform::dos().full_path(path);
    return (full ? *full : path) + " は 64 MB を超えているため、コメントファイルとして読み書きしません。";
}

}  // namespace zuv
