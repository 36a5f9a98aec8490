// The options dialog's event routines.
//
// The browser on the left follows the current directory when the dialog opens and lists
// the programs there: "*.exe;*.com" and every file with an execute bit. The small buttons
// copy the directory list's path joined with the chosen file into their text box (one "\"
// between them, also at a drive root). "登録" replaces zuv.ini in one step; when that fails
// the message gives the system's text, nothing in memory changes and the dialog stays open,
// so no typed value is lost.
#include "settings/options_dialog.h"

#include "platform/dos_path.h"
#include "settings/settings_file.h"
#include "settings/settings_state.h"
#include "ui/dialogs.h"

namespace zuv {

ui::FormRef<Form5> form5;

Form5::Form5() : Form("Form5", form5_control_table())
{
    set_caption(kForm5Caption);
    set_border_style(ui::BorderStyle::Sizable);
    set_size(kForm5DesignWidth, kForm5DesignHeight);
    (void)File1.set_pattern(kForm5ProgramPattern);
    File1.set_lists_executables(true);
    on_load = [this] { Form_Load(); };
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { pick_program(Text1); };
    Command4.on_click = [this] { pick_program(Text2); };
    Command5.on_click = [this] { pick_program(Text3); };
}

void Form5::Form_Load()
{
    centre_on_screen();
    // The three lists read the current drive and directory as the form loads.
    const Settings& s = settings();
    Check1.set_checked(s.SoundOn);
    Check2.set_checked(s.ListAttr == kListAttrSubdirectories);
    Text1.set_text(s.ViewerProg);
    Text2.set_text(s.EditorProg);
    Text3.set_text(s.FileManProg);
    Text4.set_text(s.DList);
}

void Form5::Drive1_Change()
{
    if (!Dir1.set_path(Drive1.drive().substr(0, 2))) {
        ui::beep();
        (void)Drive1.set_drive_silently(Dir1.path());
    }
}

void Form5::Dir1_Change() { (void)File1.set_path(Dir1.path()); }

void Form5::pick_program(ui::TextBox& box)
{
    // Without a chosen file there is nothing to take; the typed text stays.
    if (File1.list_index() < 0)
        return;
    box.set_text(platform::join_dos_path(Dir1.path(), File1.file_name()));
}

void Form5::Command1_Click()
{
    SettingsValues values;
    values.SubDir = Check2.checked();
    values.Sound = Check1.checked();
    values.View = Text1.text();
    values.Editor = Text2.text();
    values.FileMan = Text3.text();
    values.Dlist = Text4.text();
    if (platform::Status written = write_settings(settings(), values); !written) {
        ui::msg_box(platform::system_error_text(written.error()), ui::kMbOk | ui::kMbExclamation);
        return;
    }
    unload();
}

void Form5::Command2_Click() { unload(); }

void OpenOptionsDialog() { form5->show_modal(); }

}  // namespace zuv
