// The name on disk of a search result, and the report of a failed action on one.
#include "search/result_file.h"

#include "platform/dos_error.h"
#include "platform/dos_path.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

std::string ResultFile::name() const
{
    return address.path.empty() ? platform::last_dos_component(shown) : address.name;
}

void report_result_failure(const std::string& path, int error)
{
    play_clip_or_beep(Clip::hendes);
    ui::msg_box(path + "\r\n" + platform::system_error_text(error), ui::kMbOk | ui::kMbExclamation, "ZUV");
}

}  // namespace zuv
