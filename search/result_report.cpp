// Reporting a failed action on a search result.
#include "search/result_report.h"

#include "platform/dos_error.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

void report_result_failure(const std::string& path, int error)
{
    play_clip_or_beep(Clip::hendes);
    ui::msg_box(path + "\r\n" + platform::system_error_text(error), ui::kMbOk | ui::kMbExclamation, "ZUV");
}

}  // namespace zuv
