// Deleting and copying the selected results of the search window. Each file that cannot
// be deleted or copied gives one message (search/result_file.h) and the action goes on
// with the next entry.
#pragma once

#include <string>
#include <vector>

#include "search/result_file.h"

namespace zuv {

// Deletes the files (no trash), each by its address; the indexes into `files` of those
// that were deleted.
std::vector<std::size_t> delete_result_files(const std::vector<ResultFile>& files);

// Copies each file (from its address) to `target` (normalised) + its name on disk,
// replacing a file of that name; a copy onto the file itself is refused and leaves it
// intact. The number copied.
int copy_result_files(const std::vector<ResultFile>& files, const std::string& target);

}  // namespace zuv
