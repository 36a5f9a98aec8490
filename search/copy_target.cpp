// The dialog the search window's copy asks for its target.
#include "search/copy_target.h"

#include "voice/voice.h"

namespace zuv {

namespace {

TargetDirDialog& dialog()
{
    static TargetDirDialog instance;
    return instance;
}

}  // namespace

void set_copy_target_dialog(TargetDirDialog d) { dialog() = std::move(d); }

std::string ask_copy_target(const std::string& preset, const std::string& prompt)
{
    if (!dialog()) {
        play_clip_or_beep(Clip::dameyo);
        return "";
    }
    return dialog()(preset, prompt);
}

}  // namespace zuv
