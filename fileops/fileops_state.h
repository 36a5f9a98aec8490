// The program-wide state of the file operations: the plain-delete flag DeleteFiles reads
// once, and the result of the target-directory dialog.
#pragma once

#include <string>

namespace zuv {

struct FileOpsState {
    bool DelFlag = false;   // the next DeleteFiles deletes without the trash
    std::string TargetDir;  // Form3's result: the chosen directory, "" when cancelled
};

// The one instance for the run.
inline FileOpsState& fileops_state()
{
    static FileOpsState instance;
    return instance;
}
// Back to the state at start-up.
inline void reset_fileops_state() { fileops_state() = FileOpsState{}; }

}  // namespace zuv
