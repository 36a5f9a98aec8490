// A source file changed while it is being copied, at a point the test decides: while a
// SourceChange is armed, the first copy of data out of its file (a copy_file_range call, of
// which every copy makes at least one) is followed at once by the change, and a reflink
// of that file is refused, so that its data goes by copy_file_range. The calls are
// interposed in the test program (source_change.cpp); other files pass through untouched.
//
//   SourceChange during(host_path, [&] { write_file(host_path, "new"); });
//   Status s = dos().copy_file("C:\\A.TXT", "D:\\A.TXT");       // the copy sees the change
//   EXPECT_TRUE(during.happened());
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace zuv::platform {

class SourceChange {
public:
    SourceChange(const std::string& host_path, std::function<void()> change);
    ~SourceChange();
    SourceChange(const SourceChange&) = delete;
    SourceChange& operator=(const SourceChange&) = delete;

    bool happened() const;
};

// The ways another program changes a file: truncated and written anew with another length;
// written over with the same length (only the modification time tells); replaced by a new
// file renamed onto its name (only the name's file tells).
enum class Rewrite { kOtherLength, kSameLength, kReplacedByRename };
const char* rewrite_name(Rewrite how);
// Changes the file at `host_path` (which holds other bytes than `bytes`) to hold `bytes`.
void rewrite(const std::string& host_path, Rewrite how, const std::string& bytes);

}  // namespace zuv::platform
