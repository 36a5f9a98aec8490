// Extracting one archive of a kind libarchive reads into a destination directory, under
// the rules the LHA extraction keeps: members with ".." refused, leading separators and
// drive letters removed (said once), symbolic links, device nodes, FIFOs and sockets left
// out, so that no later member can write through a link; hard links made only to files
// extracted inside the destination; set-uid, set-gid and sticky bits dropped; an existing
// file replaced only by a newer member and never when it is read-only; names that differ
// only in letter case taken as the same entry (extract_destination.h). A file is written
// to a temporary name and renamed into place once complete, so a damaged member leaves no
// file; a file that replaces one is flushed first. Encrypted members are left out. A
// damaged archive gives what could be read before the damage, and says where it stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace zuv {

// How far an extraction has come, for the wait window (written by the extracting thread).
struct UnpackProgress {
    std::atomic<std::uint64_t> bytes_read{0};  // of the archive file
    std::atomic<std::uint64_t> archive_size{0};
};

struct UnpackOutcome {
    int result = 2;  // 0, 1 or 2 as an LHA call's
    std::string report;
};

// `shown_name` names the archive in the report.
UnpackOutcome extract_with_libarchive(const std::string& host_archive, const std::string& shown_name,
                                      const std::string& host_destination, UnpackProgress& progress);

}  // namespace zuv
