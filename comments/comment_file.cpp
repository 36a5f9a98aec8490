// Choosing, loading and matching comment entries.
#include "comments/comment_file.h"

#include <algorithm>
#include <functional>
#include <string>

#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "platform/dos_fs.h"
#include "platform/text_codec.h"
#include "toolbar/drive_slots.h"

namespace zuv {

namespace {

const char kCommentFile[] = "zuvi.dat";
const char kSharedCommentFile[] = "zuviX.dat";

bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The CP932 bytes from `start` (0-based) up to `count` bytes, starting and ending on
// character boundaries.
std::string cp932_bytes(const std::string& utf8, std::size_t start, std::size_t count)
{
    bool ascii = true;
    for (unsigned char c : utf8)
        ascii = ascii && c < 0x80;
    if (ascii)
        return start < utf8.size() ? utf8.substr(start, count) : std::string();
    const std::string bytes = platform::utf8_to_cp932_lossy(utf8);
    std::size_t pos = 0;
    while (pos < bytes.size() && pos < start)
        pos += is_lead_byte(static_cast<unsigned char>(bytes[pos])) ? 2 : 1;
    // A lead byte as the last byte steps one past the end.
    const std::size_t from = std::min(pos, bytes.size());
    while (pos < bytes.size()) {
        const std::size_t step = is_lead_byte(static_cast<unsigned char>(bytes[pos])) ? 2 : 1;
        if (pos + step - from > count)
            break;
        pos += step;
    }
    return platform::cp932_to_utf8(std::string_view(bytes).substr(from, std::min(pos, bytes.size()) - from));
}

}  // namespace

// The end of a quoted key at the start of the line (one past its closing quote), or 0
// when the line does not begin with a whole quoted key.
std::size_t quoted_key_end(const std::string& line)
{
    if (line.empty() || line[0] != '"')
        return 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '"')
            continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return 0;
}

std::string comment_line_key(const std::string& line)
{
    if (const std::size_t end = quoted_key_end(line))
        return line.substr(0, end);
    return cp932_bytes(line, 0, 12);
}

std::string comment_line_text(const std::string& line)
{
    if (const std::size_t end = quoted_key_end(line))
        return cp932_bytes(line.substr(std::min(end + 1, line.size())), 0, 80);
    return cp932_bytes(line, 13, 80);
}

std::string choose_comment_file()
{
    auto& fs = platform::dos();
    if (fs.exists_normal(kCommentFile))
        return kCommentFile;
    const char drive = fs.current_drive();
    if (drive_slots().NetDrives.find(drive) != std::string::npos)
        return program().AppDir + kSharedCommentFile;
    return kCommentFile;
}

void load_comments()
{
    auto& s = comment_tables();
    s.NumCmts = -1;
    s.CmtName.assign(1, "");
    s.CmtText.assign(1, "");
    s.CmtUsed.assign(1, false);
    auto& fs = platform::dos();
    if (!fs.exists_normal(s.CommentFile))
        return;
    auto lines = fs.read_text_lines(s.CommentFile);
    if (!lines)
        return;
    s.CmtName.reserve(lines->size() + 1);
    s.CmtText.reserve(lines->size() + 1);
    for (const auto& line : *lines) {
        s.CmtName.push_back(comment_line_key(line));
        s.CmtText.push_back(comment_line_text(line));
    }
    s.CmtUsed.assign(s.CmtName.size(), false);
    s.NumCmts = static_cast<int>(lines->size());
}

void CommentIndex::rebuild()
{
    const auto& s = comment_tables();
    std::size_t size = 16;
    while (size < 2 * std::size_t(std::max(s.NumCmts, 0)))
        size *= 2;
    m_first.assign(size, 0);
    for (int i = 1; i <= s.NumCmts; ++i) {
        std::size_t at = std::hash<std::string>{}(s.CmtName[i]) & (size - 1);
        while (m_first[at] != 0 && s.CmtName[std::size_t(m_first[at])] != s.CmtName[i])
            at = (at + 1) & (size - 1);
        if (m_first[at] == 0)
            m_first[at] = i;
    }
}

int CommentIndex::match(const std::string& key)
{
    if (m_first.empty())
        return 0;
    auto& s = comment_tables();
    std::size_t at = std::hash<std::string>{}(key) & (m_first.size() - 1);
    while (m_first[at] != 0 && s.CmtName[std::size_t(m_first[at])] != key)
        at = (at + 1) & (m_first.size() - 1);
    if (m_first[at] == 0)
        return 0;
    s.CmtUsed[std::size_t(m_first[at])] = true;
    return m_first[at];
}

}  // namespace zuv
