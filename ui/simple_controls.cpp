// The user's press of a command button.
#include "ui/simple_controls.h"

namespace zuv::ui {

void CommandButton::user_click()
{
    if (enabled() && visible()) fire_click();
}

}  // namespace zuv::ui
