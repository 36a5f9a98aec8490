// A result of the search: the path the list shows, made of the names on disk, and, when a
// name on that path is one a DOS path cannot carry ("\", ":", "*", ... in it; see
// listing/row_key.h), the DOS path that reaches the file through the short aliases of
// those names. Every action on a result (open, delete, copy, jump) goes by its address,
// so that a file "X\Y.TXT" in C:\ and the file Y.TXT in C:\X, both shown "c:\X\Y.TXT",
// are each reached as themselves.
//
// An action on a result that fails says so: the error clip (or a beep with the voice off),
// then one message box with the file's name and the system's text for the error. The
// action goes on with its next entry.
#pragma once

#include <string>

namespace zuv {

// The address of a result whose shown path cannot be used as a DOS path; both empty for
// every other result (the shown path is its address).
struct ResultAddress {
    std::string path;  // the DOS path, aliases for the names a DOS path cannot carry
    std::string name;  // the file's name on disk
};

struct ResultFile {
    std::string shown;
    ResultAddress address;

    // The DOS path that reaches the file.
    const std::string& path() const { return address.path.empty() ? shown : address.path; }
    // The file's name on disk.
    std::string name() const;
};

void report_result_failure(const std::string& path, int error);

}  // namespace zuv
