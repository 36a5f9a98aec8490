// Packing files of the listed directory into an LHA archive (key P, mnPack): the current
// row's file when nothing is marked, else every marked file in row order, in one call of
// the library; the archive name comes from an input box. The success message comes only
// when the library did everything; otherwise its report is shown with the error clip.
// Then the directory is listed again.
#pragma once

#include <string>

#include "archive/lha_calls.h"

namespace zuv {

void PackFiles();

// PackFiles with the library `load` gives, loaded after the archive name is given.
void pack_files_with(LhaLoader load);

// The command line: "a " + archive + " " + the current row's name, or "a " + archive + " "
// followed by " " + name for every marked row; names holding blanks are quoted. Walks the
// marked rows as the current row of the grid.
std::string pack_command_line(const std::string& archive);

}  // namespace zuv
