// The grid's event routines. A key is first looked up in the command keys, then Enter
// acts on the cell; a listing without rows beeps after every key. Commands that need a
// file act on column 1 of a file row; marks are the listing's, shown in column 0.
#include "app/grid_commands.h"

#include <cstdlib>

#include "app/main_window_state.h"
#include "app/shutdown.h"
#include "archive/pack_files.h"
#include "archive/unpack_files.h"
#include "comments/comment_dialog.h"
#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/fileops_state.h"
#include "fileops/move_files.h"
#include "fileops/name_dialog.h"
#include "forms/form1.h"
#include "launch/external_programs.h"
#include "launch/run_by_extension.h"
#include "launch/wildcard_dialog.h"
#include "listing/change_drive.h"
#include "listing/listing_model.h"
#include "listing/listing_rows.h"
#include "listing/row_key.h"
#include "platform/dos_fs.h"
#include "settings/settings_state.h"
#include "titles/extract_titles.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

constexpr int kDragDistance = 100;  // twips
constexpr int kOnDemandRows = 30;   // rows completed by a click beyond the current one
constexpr int kSmallListing = 100;
constexpr int kF5 = 116;  // key code: list the directory again

ui::Grid& grid() { return form1->Grid1; }

bool at_drive_root() { return platform::dos().current_directory().size() <= 3; }

// Enter or double-click on the name column: into a directory, or run the file.
void open_current_row()
{
    const int row = grid().row();
    const std::string name = listing().FileName(row);
    if (listing().is_directory(row)) {
        (void)EnterDirectory(name);
        return;
    }
    const std::string ext = row_extension(name);
    if (!ext.empty())
        RunByExtension(ext);
    else
        OpenWithViewer(name);
}

// Space: marks the row and moves down unless it is the last one.
void space_on_row()
{
    auto& g = grid();
    const int row = g.row();
    g.set_col(0);
    listing().toggle_mark(row);
    if (row < listing().NumRows() - 1)
        g.set_row(row + 1);
}

// Home: with Shift every file row's mark is inverted, else all are marked when none is,
// or all cleared.
void home_marks(bool invert)
{
    auto& s = listing();
    const bool mark_all = s.NumMarked() == 0;
    for (int r = 0; r < s.NumRows(); ++r) {
        if (invert)
            s.toggle_mark(r);
        else
            s.set_mark(r, mark_all);
    }
    grid().set_col(0);
}

void toggle_subdirectories()
{
    auto& list_attr = settings().ListAttr;
    list_attr = list_attr == kListAttrSubdirectories ? kListAttrFilesOnly : kListAttrSubdirectories;
    ChangeDrive("!");
}

// The command keys; false when the key is none of them.
void command_key(int key)
{
    switch (key) {
    case 'C': CopyToTypedDir(); break;
    case 'D':
        fileops_state().DelFlag = true;  // a plain delete, without the trash
        DeleteFiles();
        break;
    case 'E': StartEditorOnCurrent(); break;
    case 'F': StartFileManager(); break;
    case 'J': ExtractTitles(); break;
    case 'M': MoveToTypedDir(); break;
    case 'N': OpenFileNameDialog(); break;
    case 'P': PackFiles(); break;
    case 'U': UnpackFiles(); break;
    case 'S': toggle_subdirectories(); break;
    case 'V': StartViewerOnCurrent(); break;
    case 'W':
    case 'L': form4->show_modal(); break;
    case 'X':
    case 'R': StartWithParameters("必要ならパラメータを追加してください。"); break;
    case ' ':
        if (grid().col() <= 1)
            space_on_row();
        break;
    case 27: (void)run_quick_exit(); break;
    case '\\': (void)EnterDirectory("\\"); break;
    default: break;
    }
}

}  // namespace

void edit_current_comment() { edit_row_comment(grid().row()); }

void Grid1_KeyPress(int& key_ascii)
{
    if (key_ascii >= 'a' && key_ascii <= 'z')
        key_ascii -= 'a' - 'A';
    const int key = key_ascii;
    command_key(key);
    if (listing().NumRows() < 1) {
        ui::beep();
        return;
    }
    if (key != 13)
        return;
    if (grid().col() == 2)
        edit_current_comment();
    else if (grid().col() == 1)
        open_current_row();
}

void Grid1_KeyUp(int key_code, int shift)
{
    grid().drag_cancel();
    switch (key_code) {
    case ui::keys::kDelete:
        fileops_state().DelFlag = true;
        DeleteFiles();
        break;
    case ui::keys::kPageUp:
    case ui::keys::kPageDown: grid().set_col(2); break;
    case ui::keys::kBack:
        if (!at_drive_root())
            LeaveDirectory();
        break;
    case kF5: ListAgain(); break;
    case ui::keys::kHome: home_marks((shift & ui::kShiftMask) != 0); break;
    default: break;
    }
}

void Grid1_MouseDown(int button, int shift, int x, int y)
{
    (void)shift;
    auto& state = main_window_state();
    state.DownX = x;
    state.DownY = y;
    auto& g = grid();
    if (button == ui::kRightButton) {
        g.set_drag_icon(form1->image(10).drag_icon());
        g.refresh();
        return;
    }
    if (button != ui::kLeftButton)
        return;
    if (g.col() == 0) {
        listing().toggle_mark(g.row());
    } else if (g.col() == 3 || g.col() == 4) {
        complete_sizes_and_dates(g.row(), g.row() + kOnDemandRows);
        g.set_col(3);
    }
}

void Grid1_MouseMove(int button, int shift, int x, int y)
{
    (void)shift;
    const auto& state = main_window_state();
    auto& g = grid();
    const bool far = std::abs(state.DownX - x) + std::abs(state.DownY - y) > kDragDistance;
    if (!(button & ui::kLeftButton) || !current_cell_is_file() || !far) {
        g.drag_cancel();
        return;
    }
    if (g.dragging())
        return;
    const int marked = listing().NumMarked();
    g.set_drag_icon(form1->image(marked < 2 ? 1 : marked == 2 ? 2 : 3).drag_icon());
    g.drag_begin();
}

void Grid1_DblClick()
{
    auto& g = grid();
    const int rows = listing().NumRows();
    if (rows == 0) {
        ui::beep();
        return;
    }
    switch (g.col()) {
    case 1: open_current_row(); break;
    case 2: edit_current_comment(); break;
    case 3:
    case 4:
        if (rows > kSmallListing) {
            form1->set_mouse_pointer(ui::kPointerHourglass);
            play_clip(Clip::siba);
            complete_sizes_and_dates(0, rows - 1);
            g.set_col(3);
            form1->set_mouse_pointer(ui::kPointerDefault);
        }
        break;
    default: break;
    }
}

}  // namespace zuv
