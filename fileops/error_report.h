// How the file operations report a failure: the error clip (a beep with the voice off),
// then an OK box titled with the program name; and the texts chosen by error number.
#pragma once

#include <string>

namespace zuv {

void report_failure(const std::string& text);
// The text of the copy's errors: the open-file message for 55, the system's text else.
std::string copy_error_text(int code);
// The text of a copy's or move's failure with error `code` into the target directory t: when
// t's file system refused the name of the file (a FAT, exFAT or SMB directory refuses ":"
// and "\"), a message naming it; any other failure has `other_text`.
std::string name_refused_or(int code, const std::string& t, const std::string& real_name,
                            const std::string& other_text);
// copy_error_text, or the refused name.
std::string copy_failure_text(int code, const std::string& t, const std::string& real_name);

}  // namespace zuv
