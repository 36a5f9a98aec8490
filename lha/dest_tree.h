// The extraction destination: member paths lose a leading drive and leading separators
// (they are taken relative to the destination, as every LHA tool does) and are checked
// before anything is created (no drive letter or ".." left), and every directory below the
// destination is opened relative to its parent without following symbolic links, so that
// nothing can land outside the destination, also not through a link that is already there.
// Names meet existing entries as a drive does, whatever their letter case.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lha/file_io.h"
#include "lha/member_names.h"

namespace zuv::lha {

// The entries of one destination directory as extraction meets member names: a drive does
// not tell letter case apart, so a name stands for the entry of exactly that name, else for
// the first in byte order whose name differs only in ASCII letter case, else for a new
// entry of that name, which the names after it then meet.
class DirectoryNames {
public:
    // Takes the names of the directory open as `dir` (none when it cannot be read).
    void read(int dir);

    // The name of the entry that `name` stands for; a name that stands for none is taken
    // as the name of an entry about to be made.
    std::string resolve(const std::string& name);

private:
    void add(const std::string& name);

    std::set<std::string> m_names;
    std::map<std::string, std::string> m_first_by_upper;
};

// Removes a leading drive ("C:") and leading separators from `path`; true when there was
// one to remove.
bool strip_leading_root(MemberPath& path);

// Why a member may not be extracted under this path; empty when it may.
std::string unsafe_path_reason(const MemberPath& path);

// Why a directory below the destination could not be opened: refused by rule (a symbolic
// link or something else than a directory on the way), or a failure of the file system.
struct DirectoryProblem {
    bool refused = false;
    std::string text;
};

// A directory below the destination, open, with the names of its entries.
struct OpenedDirectory {
    UniqueFd fd;
    DirectoryNames* names = nullptr;
};

class DestTree {
public:
    // Opens the destination directory, creating it when only its last component is missing.
    bool open(const std::string& host_dir, std::string& problem);

    int root() const { return m_root.get(); }

    // Opens the directory `dirs` below the destination, creating the missing ones. A
    // component stands for an existing entry whose name differs only in letter case, and
    // takes its spelling in `dirs`. Refuses a component that is a symbolic link or not a
    // directory.
    OpenedDirectory open_directory(std::vector<std::string>& dirs, DirectoryProblem& problem);

private:
    // The names of the directory reached through `key` (its components, each ended by
    // "/"), open as `dir`; read at the first visit unless the directory was just made.
    DirectoryNames& names_of(const std::string& key, int dir, bool made);

    UniqueFd m_root;
    std::map<std::string, DirectoryNames> m_names;
};

}  // namespace zuv::lha
