// CopyFiles with its outcome, for the menu move: which rows it copied, so that the delete
// step that follows deletes no file that exists nowhere else.
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct CopyOutcome {
    std::vector<int> copied_rows;  // in row order
};

CopyOutcome copy_files_with_outcome(const std::string& preset);

}  // namespace zuv
