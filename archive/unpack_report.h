// The report of one archive's extraction through libarchive, in the words of the LHA
// library's reports: one line per member left out (with the reason), one line when leading
// separators or drive letters were removed, a line where a damaged archive stopped, and the
// counts. Its result is that of an LHA call: 0 everything extracted, 1 extracted with
// members left out, 2 nothing extracted that should have been.
#pragma once

#include <string>

namespace zuv {

class UnpackReport {
public:
    explicit UnpackReport(std::string archive) : m_archive(std::move(archive)) {}

    void extracted() { ++m_extracted; }
    void left_out(const std::string& member, const std::string& reason);
    void root_removed() { m_root_removed = true; }
    // The archive could not be opened or read further; `where` says where ("X の後",
    // "X の途中"; "" at its start).
    void stopped(const std::string& where, const std::string& error);

    int result() const;
    // Every line, ended by CR LF but the last, with the counts at the end.
    std::string text() const;

private:
    std::string m_archive;
    std::string m_lines;
    int m_extracted = 0, m_left_out = 0;
    bool m_root_removed = false, m_stopped = false;
};

}  // namespace zuv
