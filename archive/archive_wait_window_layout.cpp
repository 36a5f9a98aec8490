// The control table of the wait window: the text of the work in progress and the timer.
#include "archive/archive_wait_window.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

const ControlSpec kTable[] = {
    {.name = "Label1", .kind = ControlKind::Label,
     .left = 240, .top = 240, .width = 4200, .height = 375, .alignment = ui::Alignment::Center},
    {.name = "Timer1", .kind = ControlKind::Timer, .tab_stop = false},
};

}  // namespace

std::span<const ui::ControlSpec> archive_wait_control_table()
{
    return kTable;
}

}  // namespace zuv
