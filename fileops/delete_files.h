// DeleteFiles: the current file or the marked files, after a Yes/No question, each first
// put into the trash unless DelFlag asked for a plain delete; their rows leave the grid in
// place. The trash is the directory named by "TRASH" (the file is copied there, then
// deleted), or, when "TRASH" is not set, the desktop's trash (the file can be restored
// from any file manager). A file whose trash copy failed is kept, and the deletion stops.
#pragma once

namespace zuv {

void DeleteFiles();

}  // namespace zuv
