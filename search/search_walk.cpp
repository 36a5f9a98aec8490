// The walk of the search window over one drive.
#include "search/search_walk.h"

#include <cstring>

#include "dirkit/dirkit.h"
#include "listing/row_key.h"
#include "platform/dirkit_library.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/host_path.h"
#include "search/pseudo_mounts.h"

namespace zuv {

namespace {

// The entry name: the first 12 characters of DIRKIT's line, trailing blanks removed.
std::string name_of(const char* line)
{
    std::size_t n = ::strnlen(line, 12);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\n'))
        --n;
    return std::string(line, n);
}

// `dir` + the entry's name as a DOS path carries it: the name on disk, or DIRKIT's alias
// of a name holding "\", ":" and the like.
std::string address_child(const std::string& dir, const char* host_name, const char* line)
{
    return dir + (dos_path_can_carry(host_name) ? std::string(host_name) : name_of(line));
}

}  // namespace

SearchWalk::SearchWalk(const std::string& pattern, SearchEvents events)
    : m_dirkit(platform::dirkit_library()), m_pattern(platform::ascii_upper(pattern)),
      m_events(std::move(events)), m_pseudo_mounts(pseudo_mount_points())
{
}

void SearchWalk::walk_drive(char letter)
{
    const platform::Drive* drive = platform::dos().drive_map().find(letter);
    const std::string dir = std::string(1, letter) + ":\\";
    walk(dir, dir, std::string(), drive ? drive->root : std::string());
}

void SearchWalk::let_events_run(int& entries)
{
    entries = 0;
    m_events.let_events_run();
}

void SearchWalk::walk(const std::string& dos_dir, const std::string& shown_dir,
                      const std::string& address_dir, const std::string& host_dir)
{
    char line[64] = {};
    char host_name[256] = {};
    ffblk saved{};
    int entries = 0;
    ++m_directories;
    let_events_run(entries);

    // The files. A stop that comes while they are listed ends the listing of this
    // directory (a directory of many thousand entries answers at once); a stop that came
    // before lets it list all of them (the roots of the drives after a stopped one).
    const bool stopped_before = m_events.stop_requested();
    bool cut = false;
    for (int r = m_dirkit.find_first(0, (dos_dir + m_pattern).c_str(), line, 0); r != -1;
         r = m_dirkit.find_next(line, 0)) {
        if (++entries == kEntriesPerEvents && !cut) {
            let_events_run(entries);
            cut = !stopped_before && m_events.stop_requested();
        }
        if (cut || r == platform::kAttrDirectory)
            continue;
        // The name on disk: the long name of an alias, the 8.3 name as it stands. An entry
        // gone from DIRKIT's reading since it was reported keeps the name DIRKIT gave.
        if (m_dirkit.get_long_name(host_name, sizeof host_name, 0) == -1) {
            const std::string name = name_of(line);
            std::memcpy(host_name, name.c_str(), name.size() + 1);
        }
        if (address_dir.empty() && dos_path_can_carry(host_name))
            m_events.found(shown_dir + host_name, {});
        else
            m_events.found(
                shown_dir + host_name,
                {address_child(address_dir.empty() ? shown_dir : address_dir, host_name, line), host_name});
    }

    // The subdirectories, each walked with this enumeration parked.
    for (int r = m_dirkit.find_first(10, (dos_dir + "*.*").c_str(), line, 0); r != -1;
         r = m_dirkit.find_next(line, 0)) {
        if (++entries == kEntriesPerEvents)
            let_events_run(entries);
        if (r != platform::kAttrDirectory || m_events.stop_requested())
            continue;
        const std::string name = name_of(line);
        if (name == "." || name == "..")
            continue;
        // A symbolic link to a directory is not followed (DIRKIT reports it as the
        // directory it leads to), and neither is an entry DIRKIT no longer describes.
        if (m_dirkit.get_long_name(host_name, sizeof host_name, 0) != 0)
            continue;
        std::string host_path = platform::host_child(host_dir, host_name);
        if (m_pseudo_mounts.contains(host_path))
            continue;
        const std::string shown = shown_dir + host_name + "\\";
        const std::string address = address_dir.empty() && dos_path_can_carry(host_name)
                                        ? std::string()
                                        : address_child(address_dir.empty() ? shown_dir : address_dir,
                                                        host_name, line) +
                                              "\\";
        m_dirkit.get_ffblk(&saved, 0);
        walk(dos_dir + name + "\\", shown, address, host_path);
        m_dirkit.set_ffblk(&saved, 0);
    }
}

}  // namespace zuv
