// Copies of many files from one directory into another (CopyFiles with marked files): both
// directories are resolved once and held open for the run, and each file is addressed by
// its name within them, so that a file costs only its own system calls. A file copied into
// a free name is written as an unnamed file linked into place when complete (new_file.h),
// its data through the kernel (a reflink asked once per file system, else copy_file_range);
// a target that exists in any form takes copy_file's way. Results and errors are copy_file's.
//
//   Result<DirectoryCopy> run = dos().directory_copy("", "D:\\OUT");
//   Status s = run->copy("Report.txt", "Report.txt");      // replaces a Report.txt there
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/new_file.h"

namespace zuv::platform {

class DosNameIndex;

class DirectoryCopy {
public:
    DirectoryCopy(DirectoryCopy&& other) noexcept;
    DirectoryCopy& operator=(DirectoryCopy&&) = delete;
    ~DirectoryCopy();

    // Copies the file `from_name` of the source directory (its host name, or a name a DOS
    // path finds there: another letter case, a short alias) into the target directory
    // under the host name `to_name` exactly as given. 75 for a name that is no single name
    // ("", ".", "..", one holding "/" or NUL) on either side.
    Status copy(std::string_view from_name, std::string_view to_name);
    // The same for a caller that listed the normal files of the target directory and found
    // no `to_name` there: the name is not looked for first. When a regular file took it
    // since the listing, the copy fails with 58 and leaves that file alone (it was not
    // there to be asked about); anything else of that name (a directory, a hidden or a
    // system file) is met as copy() meets it.
    Status copy_new(std::string_view from_name, std::string_view to_name);

private:
    friend class DosFileSystem;
    DirectoryCopy(std::shared_ptr<DosNameIndex> index, std::string from_host, int from_fd,
                  std::string to_host, int to_fd);

    Status copy(std::string_view from_name, std::string_view to_name, bool known_free);
    // The host name of `from_name` in the source directory and its status (links followed).
    int find_source(std::string_view from_name, std::string& host_name, struct stat& st) const;
    bool reflink_refused_from(dev_t dev) const;

    std::shared_ptr<DosNameIndex> m_index;
    std::string m_from_host, m_to_host;
    int m_from_fd = -1, m_to_fd = -1;
    NewFileWays m_ways;
    std::vector<dev_t> m_no_reflink_from;  // source file systems that share no blocks with the target
};

}  // namespace zuv::platform
