// The report of one LHA command: lines of text and the worst outcome met, which becomes
// the command's result (0 done, 1 done with warnings, 2 error). Each line is one line:
// control characters in it are shown as "?".
#pragma once

#include <cstddef>
#include <string>

namespace zuv::lha {

class Report {
public:
    void note(const std::string& line) { add(line, 0); }
    void warn(const std::string& line) { add(line, 1); }
    void fail(const std::string& line) { add(line, 2); }

    int result() const { return m_result; }
    bool failed() const { return m_result >= 2; }
    const std::string& text() const { return m_text; }

    // Copies the text into `out`, NUL-terminated within `size` bytes and cut at a UTF-8
    // character boundary when it does not fit. Nothing is written when `size` < 1.
    void copy_to(char* out, long size) const;

private:
    void add(const std::string& line, int level);

    std::string m_text;
    int m_result = 0;
};

}  // namespace zuv::lha
