// The desktop's trash (the freedesktop.org trash): a file put there can be restored from
// any file manager.
//
// A file goes into the home trash "$XDG_DATA_HOME/Trash" (default "~/.local/share/Trash")
// when it lies on the same file system, else into the trash of its own mount: the
// directory "$topdir/.Trash/$uid" when "$topdir/.Trash" is a sticky directory and no
// symbolic link, else "$topdir/.Trash-$uid" (made 0700). When neither can be used, it is
// copied into the home trash and then deleted. Each trash holds "files/NAME" and its record
// "info/NAME.trashinfo":
//
//   [Trash Info]
//   Path=/home/user/a%20b.txt            (relative to $topdir in a mount's trash)
//   DeletionDate=2026-12-20T21:05:09     (local time)
//
// NAME is the file's name, made unique in the trash as "a.txt", "a.2.txt", "a.3.txt", ...
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_fs.h"

namespace zuv::platform {

// Host paths of a file put into the trash.
struct TrashedFile {
    std::string file;  // ".../Trash/files/NAME"
    std::string info;  // ".../Trash/info/NAME.trashinfo"
};

// Puts the file at the DOS path `path` of `fs` into the desktop trash. The record is
// written first (created exclusively, so no two deletions share a NAME), then the file is
// moved into place; when the move fails the record is removed and the file stays where it
// was. A file copied into the home trash is deleted only after the copy is complete.
// Errors: 53 the file is missing, 75 a directory or not a regular file, 70 a read-only file
// or no trash directory that can be made or written, 61 the disk is full (the copy into the
// home trash); the path errors of the file system.
Result<TrashedFile> put_in_desktop_trash(DosFileSystem& fs, std::string_view path);

// The percent-encoded form of a path for the record's "Path=" line: every byte except
// the letters, digits, "-", "_", ".", "~" and "/" becomes "%XX".
std::string trash_path_encoded(std::string_view path);

}  // namespace zuv::platform
