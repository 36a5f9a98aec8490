// Failure reports of the file operations.
#include "fileops/error_report.h"

#include "fileops/fileops_messages.h"
#include "platform/dos_error.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

// Sounds the error before the message box, since that call returns only once the box is answered,
// and picks the copy's error text by number.
void report_failure(const std::string& text)
{
    play_clip_or_beep(fileops_clip::kError);
    ui::msg_box(text, ui::kMbOk);
}

std::string copy_error_text(int code)
{
    return code == platform::kFileAlreadyOpen ? fileops_text::kFileOpen
                                              : platform::system_error_text(code);
}

}  // namespace zuv
