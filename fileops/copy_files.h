// The three copies of the listed directory's files: CopyFiles (the current or the marked
// files into a directory picked in Form3, with the same-name question and the comments),
// CopyToTypedDir (the C key: the current file into a typed directory) and CopyRowTo
// (a row's file into a given directory, for the trash). None of them lists again, and
// none copies a file onto itself.
#pragma once

#include <string>

namespace zuv {

// `preset`: the drive (or drive and directory; its letter counts) Form3 opens on.
void CopyFiles(const std::string& preset);
void CopyToTypedDir();
// Reports a failure itself (the error sound and message); true when the file was copied.
bool CopyRowTo(int row, const std::string& dir);

}  // namespace zuv
