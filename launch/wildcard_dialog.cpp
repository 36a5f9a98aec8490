// The wildcard dialog's handlers. The controls are tied so that, at every moment, FilList
// lists the files of dirList's directory that match Text1's pattern.
#include "launch/wildcard_dialog.h"

#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/save_comments.h"
#include "platform/dos_fs.h"
#include "settings/settings_state.h"
#include "ui/dialogs.h"

namespace zuv {

ui::FormRef<Form4> form4;

Form4::Form4() : Form("Form4", form4_control_table())
{
    set_caption(kForm4Caption);
    set_border_style(ui::BorderStyle::Sizable);
    set_size(kForm4DesignWidth, kForm4DesignHeight);
    on_load = [this] { Form_Load(); };
    Text1.on_change = [this] { Text1_Change(); };
    Text1.on_got_focus = [this] { Text1_GotFocus(); };
    dirList.on_change = [this] { dirList_Change(); };
    DrvList.on_change = [this] { DrvList_Change(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
}

void Form4::Form_Load()
{
    Check1.set_value(settings().ListAttr == kListAttrFilesOnly ? 0 : 1);
    centre_on_screen();
    Text1.set_text(listing().FilePattern());
    // The lists read the current directory as the form loads; the pattern follows Text1.
    (void)FilList.set_pattern(Text1.text());
}

void Form4::Text1_Change() { (void)FilList.set_pattern(Text1.text()); }

void Form4::Text1_GotFocus()
{
    Text1.set_sel_start(0);
    Text1.set_sel_length(Text1.length());
}

void Form4::dirList_Change() { (void)FilList.set_path(dirList.path()); }

void Form4::DrvList_Change()
{
    if (!dirList.set_path(DrvList.drive().substr(0, 2))) {
        ui::beep();
        (void)DrvList.set_drive_silently(dirList.path());
    }
}

void Form4::Command1_Click()
{
    // The listing on screen is left only when its changed comments are settled.
    if (listing().CommentsChanged() > 0 && !AskSaveComments())
        return;
    Command1.set_mouse_pointer(ui::kPointerHourglass);
    // A highlighted entry counts, the parent and the entries above it too.
    if (dirList.list_index() != -1)
        (void)dirList.set_path(dirList.list(dirList.list_index()));
    settings().ListAttr = Check1.checked() ? kListAttrSubdirectories : kListAttrFilesOnly;
    listing().set_file_pattern(Text1.text());
    auto& fs = platform::dos();
    platform::Status moved = fs.change_drive(std::string(1, DrvList.drive_letter()));
    if (moved)
        moved = fs.change_directory(dirList.path());
    Command1.set_mouse_pointer(ui::kPointerDefault);
    if (!moved) {
        ui::msg_box(platform::system_error_text(moved.error()), ui::kMbOk | ui::kMbExclamation);
        return;
    }
    ListDirectory(listing().FilePattern());
    unload();
}

void Form4::Command2_Click()
{
    redraw_rows();
    unload();
}

}  // namespace zuv
