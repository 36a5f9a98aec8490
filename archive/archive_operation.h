// The library work of one pack: the hourglass on the main window, the library
// loaded, its cursor mode 1 and background mode 0 set, the calls run off the
// user-interface thread (lha_calls.h), the normal pointer again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "archive/lha_calls.h"

namespace zuv {

// The calls `make_calls` gives (made once the modes are set), with their results; nullopt
// when the library cannot be loaded through `load`, which is then reported with the error
// clip. `text` is the wait window's line.
std::optional<std::vector<LhaCall>> run_archive_operation(LhaLoader load,
                                                          const std::function<std::vector<LhaCall>()>& make_calls,
                                                          const std::string& text);

}  // namespace zuv
