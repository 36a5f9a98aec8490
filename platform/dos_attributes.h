// The DOS attribute bits of a file or directory, as the file system, DIRKIT's find record
// and LHA headers carry them.
#pragma once

namespace zuv::platform {

enum Attribute : int {
    kAttrReadOnly = 0x01,  // the user cannot write it (files only: directories never carry it)
    kAttrHidden = 0x02,    // the name begins with "."
    kAttrSystem = 0x04,    // neither a regular file nor a directory (or a dangling link)
    kAttrVolume = 0x08,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,  // never set by this file system
    kAttrAll = 0x3F,      // every bit above: what an attribute byte holds
};

}  // namespace zuv::platform
