// Choosing, loading and matching comment entries.
#include "comments/comment_file.h"

#include <algorithm>
#include <string_view>

#include "comments/comment_file_io.h"
#include "comments/comment_file_name.h"
#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "platform/dos_fs.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// The lines of a file's bytes as for_each_line counts them: one for each LF, and one more
// for a last line without it.
std::size_t line_count(std::string_view text)
{
    std::size_t lines = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        ++lines;
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

std::string choose_comment_file()
{
    auto& fs = platform::dos();
    if (fs.exists_normal(kCommentFileName))
        return kCommentFileName;
    if (fs.drive_map().is_remote(fs.current_drive()))
        return program().AppDir + kSharedCommentFileName;
    return kCommentFileName;
}

void CommentIndex::load()
{
    auto& s = comment_tables();
    s.NumCmts = -1;
    s.Listed.clear();
    s.TooLarge = false;
    m_lines.reset();
    m_bytes.clear();
    if (!platform::dos().exists_normal(s.CommentFile))
        return;
    platform::Result<std::string> bytes = read_comment_file(s.CommentFile);
    if (!bytes) {
        if (bytes.error() == kCommentFileTooLarge) {
            s.TooLarge = true;
            play_clip_or_beep(Clip::hendes);
            ui::msg_box(comment_file_error_text(s.CommentFile, bytes.error()), ui::kMbOk | ui::kMbExclamation,
                        "ZUV Ver" + program().AppVersion);
        }
        return;
    }
    m_bytes = std::move(*bytes);
    // Every line ends in LF but perhaps the last. The index is made for as many keys as
    // there can be lines of a 12-byte key and its line end (it grows for a file of shorter
    // quoted keys), so that a file of empty lines takes no room for them.
    const std::string& text = m_bytes;
    const std::size_t lines = line_count(text);
    m_lines.emplace(text, std::min(lines, text.size() / 13 + 1));
    for_each_line(text, [&](std::string_view line) {
        if (key_can_match(line))
            (void)m_lines->insert(line);
    });
    s.NumCmts = int(lines);
}

std::string_view CommentIndex::match(const std::string& key)
{
    if (!m_lines)
        return {};
    const std::string_view line = m_lines->find(key);
    if (line.data() != nullptr)
        comment_tables().Listed.add(key, line);
    return line;
}

}  // namespace zuv
