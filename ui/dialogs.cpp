// The standard dialogs go through the UI backend; the beep goes to the platform's sound
// device, or to the terminal bell when none is installed.
#include "ui/dialogs.h"

#include <cstdio>

#include "platform/services.h"
#include "ui/handler_guard.h"
#include "ui/ui_backend.h"

namespace zuv::ui {

int msg_box(const std::string& prompt, int style, const std::string& title)
{
    NestedEventLoop own_dispatch;
    return backend().message_box(prompt, style, title);
}

std::string input_box(const std::string& prompt, const std::string& title, const std::string& default_text)
{
    NestedEventLoop own_dispatch;
    return backend().input_box(prompt, title, default_text);
}

void do_events()
{
    NestedEventLoop own_dispatch;
    backend().do_events();
}

void beep()
{
    if (platform::SoundDevice* sound = platform::services().sound) {
        sound->beep();
        return;
    }
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

}  // namespace zuv::ui
