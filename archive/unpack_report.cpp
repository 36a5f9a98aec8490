// The lines of an extraction's report.
#include "archive/unpack_report.h"

namespace zuv {

namespace {

// Control characters of a name (possible in any archive) would break the report's lines.
std::string one_line(const std::string& text)
{
    // The cast to unsigned matters: with a signed char, UTF-8 bytes from 0x80 up would count as
    // below 0x20 and turn into "?".
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

}  // namespace

void UnpackReport::left_out(const std::string& member, const std::string& reason)
{
    ++m_left_out;
    m_lines += m_archive + ": " + one_line(member) + ": " + reason + "\r\n";
}

void UnpackReport::stopped(const std::string& where, const std::string& error)
{
    // A stop is kept apart from the left-out count, so it alters the result but not the figures in
    // text().
    m_stopped = true;
    m_lines += m_archive + ": 書庫が壊れているか読めないため、" + (where.empty() ? "初め" : one_line(where)) +
               "で解凍をやめました（" + one_line(error) + "）\r\n";
}

int UnpackReport::result() const
{
    // Three extracted and one left out gives 1; a stop before the first file gives 2; an archive
    // with nothing to extract and no trouble gives 0.
    if (!m_stopped && m_left_out == 0)
        return 0;
    return m_extracted > 0 ? 1 : 2;
}

std::string UnpackReport::text() const
{
    std::string text = m_lines;
    if (m_root_removed)
        text += m_archive + ": メンバー名の先頭の「\\」とドライブ名を取り除いて解凍しました\r\n";
    text += m_archive + ": " + std::to_string(m_extracted) + " 個のファイルを解凍しました";
    if (m_left_out > 0)
        text += "、" + std::to_string(m_left_out) + " 個は解凍していません";
    return text;
}

}  // namespace zuv
