// The report of one LHA command and its copy into the caller's buffer.
#include "lha/report.h"

#include <cstring>

namespace zuv::lha {

// Control characters (C0, DEL and C1) of a line, which come from member and file names,
// are shown as "?": a NUL would end the caller's view of the report, CR and LF would make
// lines of their own.
void Report::add(const std::string& line, int level)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F) {
            m_text += '?';
        } else if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(line[i + 1]) <= 0x9F) {
            m_text += '?';
            ++i;
        } else {
            m_text += line[i];
        }
    }
    m_text += '\n';
    if (level > m_result)
        m_result = level;
}

void Report::copy_to(char* out, long size) const
{
    if (out == nullptr || size < 1)
        return;
    std::size_t room = static_cast<std::size_t>(size) - 1;
    std::size_t n = m_text.size();
    if (n > room) {
        n = room;
        // Step back over continuation bytes so that no character is cut in half.
        while (n > 0 && (static_cast<unsigned char>(m_text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(out, m_text.data(), n);
    out[n] = '\0';
}

}  // namespace zuv::lha
