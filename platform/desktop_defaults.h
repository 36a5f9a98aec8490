// The desktop's own choice of application for a file, read from the shared MIME database
// and the desktop's association lists, the way xdg-open decides what to start:
//   - a file's type comes from the "globs2" files of $XDG_DATA_HOME/mime and of each
//     $XDG_DATA_DIRS/mime (the heaviest matching pattern, then the longest); a directory is
//     "inode/directory"; a file no pattern matches is "text/plain" when its first bytes
//     hold no NUL, else "application/octet-stream";
//   - a type has an application when a "mimeapps.list", "defaults.list" or
//     "mimeinfo.cache" of the configuration and data directories names one whose
//     ".desktop" file exists in an "applications" directory; a type without one inherits
//     its parent's (the "subclasses" files, "text/x-csrc" under "text/plain").
#pragma once

#include <string>
#include <string_view>

namespace zuv::platform {

std::string mime_type_of(const std::string& host_path);

bool has_default_application(std::string_view mime_type);

// Whether opening `host_path` through the desktop (xdg-open) reaches an application.
bool desktop_opens(const std::string& host_path);

}  // namespace zuv::platform
