// How the file operations report a failure: the error clip (a beep with the voice off),
// then an OK box titled with the program name; and the texts chosen by error number.
#pragma once

#include <string>

namespace zuv {

void report_failure(const std::string& text);
// The text of the copy's errors: the open-file message for 55, the system's text else.
std::string copy_error_text(int code);

}  // namespace zuv
