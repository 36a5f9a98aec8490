// The moves: MoveToTypedDir (the M key: the current file into a typed directory) and
// MoveByMenu (the menu move: CopyFiles, then the deletion of exactly the files it copied).
// A file leaves the listed directory only when its copy in the target is complete.
#pragma once

namespace zuv {

void MoveToTypedDir();
void MoveByMenu();

}  // namespace zuv
