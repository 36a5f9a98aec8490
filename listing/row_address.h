// How the operations reach a listed row's entry: its exact address in the listed directory,
// the name it has on disk, and whether a twin in another letter case stands beside it.
#pragma once

#include <string>

namespace zuv {

// The absolute host path of the row's entry, its name exactly as on disk: no look-up in
// another letter case or by alias can reach another entry, and a name a DOS path cannot
// spell ("time 10:30.txt", "back\slash.txt") is reached as itself. The parent row and a
// row the listing did not fill give FileName as it stands.
std::string row_path(int row);

// The entry's name on disk, as questions and messages show it and as its copy is called at
// a target ("" for a row the listing did not fill).
std::string row_real_name(int row);

// True when the listed directory holds another entry of this name in another letter case.
bool row_has_case_twin(int row);

}  // namespace zuv
