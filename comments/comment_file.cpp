// Choosing, loading and matching comment entries.
#include "comments/comment_file.h"

#include "comments/comment_file_io.h"
#include "comments/comment_file_name.h"
#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "platform/dos_fs.h"
#include "toolbar/drive_slots.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

std::string choose_comment_file()
{
    auto& fs = platform::dos();
    if (fs.exists_normal(kCommentFileName))
        return kCommentFileName;
    const char drive = fs.current_drive();
    if (drive_slots().NetDrives.find(drive) != std::string::npos)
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
            play_clip_or_beep("hendes_f.wav");
            ui::msg_box(comment_file_error_text(s.CommentFile, bytes.error()), ui::kMbOk | ui::kMbExclamation,
                        "ZUV Ver" + program().AppVersion);
        }
        return;
    }
    m_bytes = std::move(*bytes);
    int lines = 0;
    std::size_t keyed = 0;
    for_each_line(m_bytes, [&](std::string_view line) {
        ++lines;
        keyed += key_can_match(line) ? 1 : 0;
    });
    m_lines.emplace(m_bytes, keyed);
    for_each_line(m_bytes, [&](std::string_view line) {
        if (key_can_match(line))
            (void)m_lines->insert(line);
    });
    s.NumCmts = lines;
}

const std::string* CommentIndex::match(const std::string& key)
{
    if (!m_lines)
        return nullptr;
    const std::string_view line = m_lines->find(key);
    if (line.data() == nullptr)
        return nullptr;
    auto& listed = comment_tables().Listed;
    listed.add(key, comment_line_text(line), line);
    return &listed.back().shown;
}

}  // namespace zuv
