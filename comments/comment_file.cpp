// Choosing, loading and matching comment entries.
#include "comments/comment_file.h"

#include <functional>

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

namespace {

std::size_t key_hash(const std::string& key) { return std::hash<std::string>{}(key); }

}  // namespace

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
    m_bytes.clear();
    m_slots.clear();
    m_used = 0;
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
    for_each_line(m_bytes, [&](std::string_view line) {
        ++lines;
        if (key_can_match(line))
            insert(std::uint32_t(line.data() - m_bytes.data()));
    });
    s.NumCmts = lines;
}

std::string_view CommentIndex::line_at(std::uint32_t slot) const
{
    std::string_view line = std::string_view(m_bytes).substr(slot - 1);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Adds the line at `start` unless an earlier line has its key (the first line wins).
void CommentIndex::insert(std::uint32_t start)
{
    if ((m_used + 1) * 4 > m_slots.size() * 3)
        grow();
    const std::string key = comment_line_key(line_at(start + 1));
    std::size_t i = key_hash(key) % m_slots.size();
    while (m_slots[i] != 0) {
        if (comment_line_key(line_at(m_slots[i])) == key)
            return;
        i = (i + 1) % m_slots.size();
    }
    m_slots[i] = start + 1;
    ++m_used;
}

void CommentIndex::grow()
{
    std::vector<std::uint32_t> old = std::move(m_slots);
    m_slots.assign(std::max<std::size_t>(16, old.size() * 2), 0);
    for (std::uint32_t slot : old) {
        if (slot == 0)
            continue;
        std::size_t i = key_hash(comment_line_key(line_at(slot))) % m_slots.size();
        while (m_slots[i] != 0)
            i = (i + 1) % m_slots.size();
        m_slots[i] = slot;
    }
}

const std::string* CommentIndex::match(const std::string& key)
{
    if (m_slots.empty())
        return nullptr;
    std::size_t i = key_hash(key) % m_slots.size();
    while (m_slots[i] != 0) {
        const std::string_view line = line_at(m_slots[i]);
        if (comment_line_key(line) == key) {
            auto [it, added] = comment_tables().Listed.try_emplace(key);
            if (added)
                it->second = {comment_line_text(line), std::string(line)};
            return &it->second.shown;
        }
        i = (i + 1) % m_slots.size();
    }
    return nullptr;
}

}  // namespace zuv
