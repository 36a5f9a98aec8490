// The program under test for packing and unpacking with the real liblha.so. The library
// keeps the drive map it saw at its first call for the whole process, so C: is one
// directory for the whole test program, emptied before each test; the program directory
// is the fixture's own, on Z:. Also: marking rows, the wait window's script, and the peer
// tool lhasa to test and extract what the library wrote.
#pragma once

#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace zuv::testing {

class ArchiveTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host directory of C:\ for the whole test program.
    static fs::path drive_c();
    // Lists C:\<dir>, made with `files` (name, bytes).
    void list(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& files);
    int row_of(const std::string& name);
    // Makes `name` the current row (name column).
    void go(const std::string& name);
    // Marks the rows of `names` as the Space key does.
    void mark(const std::vector<std::string>& names);
    // Clears the marks, then marks exactly these rows.
    void mark_only(const std::vector<std::string>& names);
    // The wait window's next showing: ticks its timer until the calls have returned.
    void expect_wait();
    // The boxes and modal forms shown, one line each ("msgbox 0 ZUV ...", "inputbox ...",
    // "modal Form3"), and the clips and beeps, in order; pointer changes left out.
    std::vector<std::string> shown() const;

    // Packs `files` (name, bytes) of a fresh directory C:\<source> into the archive
    // `archive` (a DOS path, in C:\w or elsewhere) with the library; its result.
    static int make_archive(const std::string& source,
                            const std::vector<std::pair<std::string, std::string>>& files,
                            const std::string& archive);
    // lhasa run in `dir`: its exit status, and its output in `output`.
    static int lhasa(const fs::path& dir, const std::string& arguments, std::string* output = nullptr);
};

}  // namespace zuv::testing
