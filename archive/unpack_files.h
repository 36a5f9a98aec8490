// Unpacking archives (key U, mnUnpack): the current row's archive when nothing is marked,
// else every marked archive in row order, one unpack each (a call of liblha.so for an LHA
// archive, libarchive for the other kinds, unpack_calls.h), into a directory picked in the
// target-directory dialog Form3 (fileops/target_dir_dialog.h). The success message comes
// only when every call did everything; otherwise the reports of the calls that did not are
// shown with the error clip. Then the directory is listed again.
#pragma once

#include <string>
#include <vector>

#include "archive/lha_calls.h"

namespace zuv {

void UnpackFiles();

// UnpackFiles with the library `load` gives, loaded after the destination is picked when
// an archive needs it.
void unpack_files_with(LhaLoader load);

// The archives: the current row's name, or every marked row's name in row order. Walks the
// marked rows as the current row of the grid. Their unpacks: unpack_calls.h.
std::vector<std::string> unpack_archive_names();

}  // namespace zuv
