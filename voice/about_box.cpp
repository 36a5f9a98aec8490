// The About box's event routines and the help command.
//
// The animation: Image1 lies over Image2 when the box loads; Timer1 starts with its stored
// 2000 ms. A tick with any interval other than 300 ms brings Image2 to the front for 300 ms;
// a tick at 300 ms puts Image1 back in front for 1500 ms. The box is unloaded when it
// closes, and the next load puts the timer back to 2000 ms.
#include "voice/about_box.h"

#include "core/program_identity.h"
#include "platform/app_dir.h"
#include "platform/services.h"

namespace zuv {

ui::FormRef<About> about;

About::About() : Form("About", about_control_table())
{
    set_caption(kAboutCaption);
    set_border_style(ui::BorderStyle::FixedDouble);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_font(ui::Font{"MS Sans Serif", 8.25, true});
    set_size(kAboutDesignWidth, kAboutDesignHeight);
    Timer1.set_interval(kAboutFirstInterval);
    on_load = [this] { Form_Load(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Command1.on_click = [this] { Command1_Click(); };
}

void About::Form_Load()
{
    centre_on_screen();
    Image1.move(kAboutPictureLeft, kAboutPictureTop);
    Image2.move(kAboutPictureLeft, kAboutPictureTop);
    Image1.bring_to_front();
}

void About::Timer1_Timer()
{
    if (Timer1.interval() != kAboutFlashInterval) {
        Timer1.set_interval(kAboutFlashInterval);
        Image2.bring_to_front();
    } else {
        Timer1.set_interval(kAboutPauseInterval);
        Image2.send_to_back();
        Image1.bring_to_front();
    }
}

void About::Command1_Click() { unload(); }

void OpenAboutBox()
{
    about->Label1.set_caption("ZUV Ver" + program().AppVersion);
    about->show_modal();
}

void OpenHelp()
{
    platform::services().help->show_contents(platform::program_file(program().AppDir, "zuv.hlp"));
}

}  // namespace zuv
