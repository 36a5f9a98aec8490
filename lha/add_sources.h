// The files named for "a": DOS wildcards expanded, each file with the path it is stored
// under. Names that cannot be added (a directory, no such file, a pattern matching nothing,
// a second file of the same member name) are reported as warnings and left out; the
// archive itself is never added to itself. Member names are compared exactly, so files
// whose names differ only in letter case are all added.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "lha/report.h"

namespace zuv::lha {

struct AddSource {
    std::string shown;  // the DOS name, for the report
    std::string host_path;
    std::vector<std::string> parts;  // the member path, the file name last
    std::string key;                 // member_key(parts)
};

struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
};

// `archive` is the archive's identity when it exists.
std::vector<AddSource> collect_sources(const std::vector<std::string>& names, const FileIdentity* archive,
                                       Report& report);

}  // namespace zuv::lha
