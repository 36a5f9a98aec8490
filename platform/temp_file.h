// The named temporary file of a whole-file write: a new file of a fresh name in the
// directory of its target, written and then renamed over the target (or into a free name
// where no unnamed file can be made, see new_file.h), so that readers see the old file or
// the new one and never a part.
#pragma once

#include <sys/types.h>

#include <string>

namespace zuv::platform {

// Creates a new file named ".zuv-<pid>-<n>.tmp" in the directory open as `dir_fd` (or
// AT_FDCWD), for writing, with the permission bits `mode` (through the umask). Names taken
// by other files are passed over. The descriptor, or -1 with errno set; `name` gets the
// file's name within the directory.
int create_temporary(int dir_fd, mode_t mode, std::string& name);

}  // namespace zuv::platform
