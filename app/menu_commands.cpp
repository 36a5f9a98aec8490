// The menu table: each entry's click and what it calls.
#include "app/menu_commands.h"

#include <functional>
#include <utility>

#include "app/listing_watch.h"
#include "archive/pack_files.h"
#include "archive/unpack_files.h"
#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/fileops_state.h"
#include "fileops/move_files.h"
#include "fileops/name_dialog.h"
#include "forms/form1.h"
#include "launch/external_programs.h"
#include "launch/wildcard_dialog.h"
#include "platform/dos_fs.h"
#include "search/search_window.h"
#include "settings/options_dialog.h"
#include "titles/extract_titles.h"
#include "voice/about_box.h"

namespace zuv {

namespace {

void copy_by_menu()
{
    form1->Grid1.drag_cancel();
    CopyFiles(platform::dos().current_directory());
    form1->Grid1.show_again();
}

void move_by_menu()
{
    form1->Grid1.drag_cancel();
    MoveByMenu();
    form1->Grid1.show_again();
}

// Serves both mnS and mnHunt. The follow-up runs once OpenSearchWindow has returned; with comments
// still unsaved it only keeps the change pending, and a later Timer1 tick follows it.
void search_window()
{
    OpenSearchWindow();
    // Files the window deleted or copied into the directory on screen show at once.
    follow_listed_directory();
}

}  // namespace

void wire_menus(Form1& f)
{
    // The names must match the controls' own, since the loop below looks each menu up by name.
    // mnFExit is not among them because the Form1 constructor wires it.
    const std::pair<const char*, std::function<void()>> table[] = {
        {"mnFCopy", copy_by_menu},
        {"mnFMove", move_by_menu},
        {"mnFDelete",
         [] {
             // DeleteFiles takes no argument, so the choice of a plain delete travels through
             // DelFlag and has to be set before the call.
             fileops_state().DelFlag = true;
             DeleteFiles();
         }},
        {"mnName", OpenFileNameDialog},
        {"mnS", search_window},
        {"mnLog", [] { form4->show_modal(); }},
        {"mnFileM", StartFileManager},
        {"mnJust", ExtractTitles},
        {"mnEdit", StartEditorOnCurrent},
        {"mnView", StartViewerOnCurrent},
        {"mnHunt", search_window},
        {"mnPack", PackFiles},
        {"mnUnpack", UnpackFiles},
        {"mnRun", [] { StartWithParameters("コマンドを実行します。"); }},
        {"mnOp", OpenOptionsDialog},
        {"menHelp", OpenHelp},
        {"menAbout", OpenAboutBox},
    };
    // Each on_click gets its own copy of the function, so the handlers outlive this local table.
    for (const auto& [name, action] : table)
        f.control<ui::Menu>(name).on_click = action;
}

}  // namespace zuv
