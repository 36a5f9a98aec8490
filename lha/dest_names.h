// The entries of one destination directory as extraction meets member names: a drive does
// not tell letter case apart, so a name stands for the entry of exactly that name, else for
// the first in byte order whose name differs only in ASCII letter case, else for a new
// entry of that name, which the names after it then meet.
#pragma once

#include <map>
#include <set>
#include <string>

namespace zuv::lha {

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

}  // namespace zuv::lha
