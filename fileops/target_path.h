// The name a file of a copy or move is given in its target directory (normalised by
// platform::normalise_target).
#pragma once

#include <string>

namespace zuv {

// The name the copy (or the moved file) of listed row `row` gets in the normalised target
// directory t: the row's name on disk, so a name that a DOS path cannot carry ("time
// 10:30.txt") keeps it; but a file that t holds under that name in another letter case is
// that file (replaced under its own spelling), unless the row has a case twin in its own
// directory: then it keeps its exact name, so that each twin arrives as itself.
std::string target_name_in(const std::string& t, int row);

// The address of the entry `name` (exactly as spelled) in the target directory t: its host
// path, or t + name when t does not resolve (the operation then fails on t).
std::string target_entry(const std::string& t, const std::string& name);

}  // namespace zuv
