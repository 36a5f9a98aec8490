// Deleting and copying the selected results of the search window. Each file that cannot
// be deleted or copied gives one message (search/result_report.h) and the action goes on
// with the next entry.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// Deletes the files (no trash); the indexes into `paths` of those that were deleted.
std::vector<std::size_t> delete_result_files(const std::vector<std::string>& paths);

// The target as the directory picker gives it, made ready for a file name: one character
// gets ":", a target ending in neither "\" nor ":" gets "\".
std::string normalized_copy_target(std::string target);

// Copies each file to `target` (normalised) + its name, replacing a file of that name;
// a copy onto the file itself is refused and leaves it intact. The number copied.
int copy_result_files(const std::vector<std::string>& paths, const std::string& target);

}  // namespace zuv
