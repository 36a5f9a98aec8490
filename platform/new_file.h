// A file written whole before it gets its name. The content goes into an unnamed file
// (O_TMPFILE) in the target directory, which gets its mode and date and is then linked
// under its name; the link fails rather than replace a file that took the name meanwhile,
// so the name appears only with the whole file and never costs another file. Where the
// file system or the process cannot do that (no O_TMPFILE on vfat and some network file
// systems, no usable /proc), a named temporary file is renamed into place without
// replacing. The replacement of an existing file is replace_file's (dos_fs_host.h).
#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>

namespace zuv::platform {

// How a freshly written file is finished before it is named.
struct FileFinish {
    mode_t mode = 0666;  // permission bits, through the umask unless exact_mode
    bool exact_mode = false;
    const timespec* mtime = nullptr;  // the modification time to set, when given
    bool sync = false;                // fsync of the file before it is named, and of the
                                      // directory after
};

// The ways of writing a new file that still may work in a directory. A run of files into
// one directory keeps one, so that a way the system refused is tried once, not per file.
struct NewFileWays {
    bool unnamed = true;             // O_TMPFILE
    bool link_by_proc = true;        // linkat of "/proc/self/fd/N"
    bool link_by_descriptor = true;  // linkat with AT_EMPTY_PATH (needs CAP_DAC_READ_SEARCH)
};

// Fills the open file `fd` by `fill` (0 or an errno), then gives it the mode and the date
// and syncs it as `finish` says. 0 or an errno.
int finish_file(int fd, const FileFinish& finish, const std::function<int(int fd)>& fill);

// Writes a named temporary file in the directory open as `dir_fd`, filled and finished, and
// puts it into place by `put`, given the temporary's name (0 or an errno). 0 or an errno; on
// failure the temporary file is gone.
int write_through_temporary(int dir_fd, const FileFinish& finish, const std::function<int(int fd)>& fill,
                            const std::function<int(const std::string& temp)>& put);

// Writes the file `name`, which should not exist, in the directory open as `dir_fd`. `fill`
// writes the whole content to the empty file it is given; it is called a second time, for
// a fresh file, when the unnamed file cannot be linked after all. 0 or an errno: EEXIST
// when the name is taken (nothing replaced). On failure no file is left behind.
int write_new_file(int dir_fd, const std::string& name, const FileFinish& finish, NewFileWays& ways,
                   const std::function<int(int fd)>& fill);

}  // namespace zuv::platform
