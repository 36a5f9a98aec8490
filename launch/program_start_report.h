// Starting a command line as a normal window (style 1), with a failed start reported: a
// message naming the command and the system's text for the error, after the error clip
// "hendesu_f.wav" (a beep when the sound is off).
#pragma once

#include <string>

namespace zuv {

// Starts `command` through the platform's program starter; true when it started. An
// empty program (the command is blank) is reported without asking the starter; a program
// that is not installed is reported by missing_program_text.
bool start_command(const std::string& command);

// `program` + " " + the document `name` (a name or path of an existing file, quoted when it
// holds a blank). A missing document is reported as a failed start, and nothing starts.
bool start_on_document(const std::string& program, const std::string& name);

// Whether the document `name` exists; when it does not, the start of `command` is
// reported as failed.
bool document_present(const std::string& name, const std::string& command);

// The message of a start whose program was not found: the host program looked for and the
// Windows name, "プログラムが見つかりません: gedit (NOTEPAD.EXE)。オプションで設定してください。".
std::string missing_program_text(const std::string& command);

// The message box of a start that failed with the DOS error `code`.
void report_failed_start(const std::string& command, int code);

}  // namespace zuv
