// The wait window's construction and its timer: it closes as soon as the work it waits
// for is finished.
#include "archive/archive_wait_window.h"

namespace zuv {

ui::FormRef<ArchiveWait> archive_wait;

ArchiveWait::ArchiveWait() : Form("ArchiveWait", archive_wait_control_table())
{
    set_caption(kArchiveWaitCaption);
    set_border_style(ui::BorderStyle::FixedDouble);
    set_control_box(false);
    set_size(kArchiveWaitDesignWidth, kArchiveWaitDesignHeight);
    on_load = [this] { Form_Load(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
}

void ArchiveWait::Form_Load()
{
    centre_on_screen();
    set_mouse_pointer(ui::kPointerHourglass);
    Timer1.set_interval(kArchiveWaitPollInterval);
}

void ArchiveWait::Timer1_Timer()
{
    if (finished && finished())
        unload();
}

}  // namespace zuv
