// Failure reports of the file operations.
#include "fileops/error_report.h"

#include "fileops/fileops_messages.h"
#include "platform/dos_error.h"
#include "platform/dos_fs.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

void report_failure(const std::string& text)
{
    play_clip_or_beep(Clip::hendesu);
    ui::msg_box(text, ui::kMbOk);
}

std::string copy_error_text(int code)
{
    return code == platform::kFileAlreadyOpen ? fileops_text::kFileOpen : platform::system_error_text(code);
}

std::string name_refused_or(int code, const std::string& t, const std::string& real_name,
                            const std::string& other_text)
{
    // 5 is also a drive letter that is none: only a target directory that exists refused a name.
    const bool refused = code == platform::kInvalidCall && bool(platform::dos().host_path(t));
    return refused ? real_name + fileops_text::kNameNotHeld : other_text;
}

std::string copy_failure_text(int code, const std::string& t, const std::string& real_name)
{
    return name_refused_or(code, t, real_name, copy_error_text(code));
}

}  // namespace zuv
