// The message of an action on a search result that failed: the error clip (or a beep
// with the voice off), then one message box with the file's name and the system's text
// for the error. The action goes on with its next entry.
#pragma once

#include <string>

namespace zuv {

void report_result_failure(const std::string& path, int error);

}  // namespace zuv
