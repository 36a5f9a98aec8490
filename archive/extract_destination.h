// Where the members of an extraction land, and where they may not.
//
// A member's UTF-8 name is split into the components it is written under, relative to the
// destination. "/" and "\" both separate components; empty and "." components are left
// out. A leading separator or drive letter ("C:", "C:\") is removed (the caller says so
// once in its report); a path holding ".." is refused, so that nothing lands outside the
// destination.
//
// Every directory below the destination is opened relative to its parent without
// following symbolic links, so that nothing lands outside it, also not through a link
// already there. Names are matched without regard to ASCII letter case, as the drives the
// program shows do: a member "readme.txt" meets an existing "README.TXT" (which keeps its
// spelling) and a member "Dir/b" goes into the "DIR" an earlier member made. The names of
// each directory met are read once and then kept up to date.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "archive/unique_fd.h"

namespace zuv {

struct MemberPath {
    std::vector<std::string> parts;
    bool root_removed = false;  // a leading separator or drive letter was taken away
    std::string refused;        // why it may not be extracted; empty when it may
};

MemberPath split_member_path(std::string_view name);

// The components joined with "\", as the user sees paths.
std::string shown_path(const std::vector<std::string>& parts);

// The key under which names that differ only in ASCII letter case are the same entry.
std::string case_key(std::string_view name);

class ExtractDestination {
public:
    // Opens the destination directory, creating it when only its last component is missing.
    bool open(const std::string& host_dir, std::string& problem);

    // An open directory below the destination and the spelling its path has on disk.
    struct Directory {
        int fd = -1;
        std::string key;  // the on-disk components joined by "/", "" for the destination
    };

    // Opens the directories `dirs` below the destination, creating the missing ones when
    // `create`; fd -1 with `problem` set when a component is a symbolic link or not a
    // directory, or is missing and cannot be made. The descriptor stays open until the
    // next call.
    Directory open_directory(const std::vector<std::string>& dirs, std::string& problem, bool create = true);

    // The on-disk name in `dir` of the entry `name` (an existing entry of the same name but
    // for letter case), or `name` itself when there is none.
    std::string spelling(const Directory& dir, const std::string& name);
    // Records that `name` now exists in `dir`.
    void added(const Directory& dir, const std::string& name);

private:
    std::unordered_map<std::string, std::string>& names_of(const Directory& dir);

    UniqueFd m_root;
    UniqueFd m_last;  // the directory the last call opened
    std::string m_last_key;
    std::vector<std::string> m_last_dirs;
    // directory key -> (case key -> name on disk)
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> m_names;
};

}  // namespace zuv
