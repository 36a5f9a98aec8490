// The extraction destination: member paths lose a leading drive and leading separators
// (they are taken relative to the destination, as every LHA tool does) and are checked
// before anything is created (no drive letter or ".." left), and every directory below the
// destination is
// opened relative to its parent without following symbolic links, so that nothing can land
// outside the destination, also not through a link that is already there.
#pragma once

#include <string>
#include <vector>

#include "lha/file_io.h"
#include "lha/member_names.h"

namespace zuv::lha {

// Removes a leading drive ("C:") and leading separators from `path`; true when there was
// one to remove.
bool strip_leading_root(MemberPath& path);

// Why a member may not be extracted under this path; empty when it may.
std::string unsafe_path_reason(const MemberPath& path);

class DestTree {
public:
    // Opens the destination directory, creating it when only its last component is missing.
    bool open(const std::string& host_dir, std::string& problem);

    int root() const { return m_root.get(); }

    // Opens the directory `dirs` below the destination, creating the missing ones; refuses
    // a component that is a symbolic link or not a directory.
    UniqueFd open_directory(const std::vector<std::string>& dirs, std::string& problem) const;

private:
    UniqueFd m_root;
};

}  // namespace zuv::lha
