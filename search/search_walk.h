// The search walk: every directory of a drive, through libdirkit.so, listing the files
// that match a DOS wildcard with their full paths as they stand on disk.
//
// Per directory: the matching entries (mode 0 with the pattern; an entry whose attribute
// byte is exactly 16, a plain directory, is not listed), then the subdirectories (mode 10
// with "*.*"), each walked in turn with DIRKIT's find record parked (GETFFBLK/SETFFBLK)
// around it. DIRKIT gives 8.3 names (a long name as its alias REPORT~1.TXT); the paths
// shown carry the names on disk, which GETLONGNAME gives for each entry found, so no
// directory is read twice. A path holding a name that a DOS path cannot carry ("", ":",
// ...) comes with its address: the same path with the aliases of those names. The walk does not follow symbolic links to directories (which
// GETLONGNAME tells apart) and does not enter pseudo file systems (proc, sysfs, ...).
//
// Events are let through as each directory is entered and every few hundred entries of a
// long directory. The stop request keeps the walk out of further subdirectories; a
// directory whose files are being listed when the stop comes lists no more of them. Every
// enumeration started is run to its end, also after a stop, so that DIRKIT keeps nothing.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "search/result_file.h"

namespace zuv::platform {
struct DirkitLibrary;
}

namespace zuv {

struct SearchEvents {
    std::function<bool()> stop_requested;
    std::function<void()> let_events_run;
    // The shown path and, for a path a DOS path cannot be, its address (result_file.h).
    std::function<void(const std::string& shown, ResultAddress&& address)> found;
};

class SearchWalk {
public:
    // Entries between two lettings-through of events inside one directory.
    static constexpr int kEntriesPerEvents = 256;

    // Loads libdirkit.so when it is not loaded yet (platform::LibraryError when missing).
    SearchWalk(const std::string& pattern, SearchEvents events);

    // Walks the drive of `letter` from its root; the paths begin with the letter as given.
    void walk_drive(char letter);

    long directories_walked() const { return m_directories; }

private:
    // `dos_dir` names the directory by DIRKIT's names, `shown_dir` by the names on disk,
    // `address_dir` by the names on disk a DOS path can carry and the aliases of the others
    // (empty when it is `shown_dir`); `host_dir` is its host path (empty when the drive is
    // not mapped).
    void walk(const std::string& dos_dir, const std::string& shown_dir, const std::string& address_dir,
              const std::string& host_dir);
    void let_events_run(int& entries);

    const platform::DirkitLibrary& m_dirkit;
    std::string m_pattern;
    SearchEvents m_events;
    std::unordered_set<std::string> m_pseudo_mounts;
    long m_directories = 0;
};

}  // namespace zuv
