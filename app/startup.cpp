// Start-up: program-wide state, associations, settings, greeting, drive slots, sizing,
// toolbar, and the first listing.
#include "app/startup.h"

#include <string>

#include "app/listing_watch.h"
#include "core/program_identity.h"
#include "forms/form1.h"
#include "forms/window_sizing.h"
#include "launch/assoc_exts.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "platform/app_dir.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/services.h"
#include "settings/settings_file.h"
#include "settings/settings_state.h"
#include "toolbar/drive_slots.h"
#include "toolbar/toolbar.h"
#include "ui/dialogs.h"
#include "ui/handler_guard.h"
#include "voice/voice.h"

namespace zuv {

const char* window_title() { return "ZUV 0.60"; }

WindowSizing main_window_sizing()
{
    platform::Screen& screen = *platform::services().screen;
    const platform::ScreenArea area = screen.available_area();
    return fit_sizing(initial_sizing(screen.width_twips(), !program().CommandLine.empty()), area.width,
                      area.height);
}

void run_startup(Form1& f)
{
    // A handler that fails is reported with the error clip, and the program goes on.
    ui::set_handler_failure_reporter([](const ui::HandlerFailure& failure) {
        play_clip_or_beep(Clip::hendes);
        ui::show_handler_failure(failure);
    });
    auto& s = program();
    drive_slots().DriveType.assign(31, 0);
    s.AppVersion = kAppVersion;
    f.set_caption(window_title());
    s.StartDir = platform::dos().current_directory();
    s.AppDir = platform::with_trailing_backslash(platform::app_dir());
    settings().ListAttr = 0;
    s.FirstTime = true;

    LoadAssocExts();
    const platform::Status read = read_settings(settings());
    voice_at_startup();

    fill_drive_slots(f);

    const WindowSizing sizing = main_window_sizing();
    f.set_size(sizing.width, sizing.height);
    f.Grid1.set_width(sizing.grid_width);
    f.Grid1.set_height(sizing.grid_height);
    f.Grid1.set_font_size(sizing.grid_font_size);
    f.centre_on_screen();
    for (int c = 0; c < 5; ++c)
        f.Grid1.set_col_width(c, sizing.column_widths[c]);

    set_up_toolbar(f);

    f.Grid1.set_row(0);
    f.Grid1.set_col(0);
    listing().set_file_pattern("*.*");
    f.Grid1.set_col_alignment(3, ui::Alignment::Right);
    f.Grid1.set_col_alignment(4, ui::Alignment::Right);
    // Long names are shortened in the middle, so that their beginnings and extensions show.
    f.Grid1.set_col_shortens_in_middle(1, true);
    // The name column's border can be dragged; the comment column gives and takes.
    f.Grid1.set_col_user_sizable(1, true);
    // Marked rows stand out in the selection colour besides their "*".
    f.Grid1.set_highlight_rows(0, "*");

    ListDirectory(listing().FilePattern());
    start_listing_watch(f);

    if (!read)
        ui::msg_box("設定ファイル " + s.AppDir + "zuv.ini を読めません。既定の設定で起動します。\r\n" +
                        platform::system_error_text(read.error()),
                    ui::kMbOk | ui::kMbExclamation);
}

}  // namespace zuv
