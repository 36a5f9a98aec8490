// The report of one LHA command and its copy into the caller's buffer.
#include "lha/report.h"

#include <cstring>

namespace zuv::lha {

void Report::add(const std::string& line, int level) {
    m_text += line;
    m_text += '\n';
    if (level > m_result)
        m_result = level;
}

void Report::copy_to(char* out, long size) const {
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
