// The target-directory dialog's load step and handlers: the directory list follows the
// drive list (a drive that cannot be read puts the old drive back silently), the text box
// follows the directory list, "OK" hands back the text box's text in TargetDir and
// "ｷｬﾝｾﾙ" an empty one. A close through the window frame counts as "ｷｬﾝｾﾙ", so that no
// caller goes on with the result of an earlier opening.
#include "fileops/target_dir_dialog.h"

#include "fileops/fileops_state.h"
#include "listing/listing_view.h"

namespace zuv {

ui::FormRef<Form3> form3;

Form3::Form3() : Form("Form3", form3_control_table())
{
    set_caption(kForm3Caption);
    set_border_style(ui::BorderStyle::Sizable);
    set_size(kForm3DesignWidth, kForm3DesignHeight);
    on_load = [this] { Form_Load(); };
    on_query_unload = [this] { Form_QueryUnload(); };
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
}

void Form3::Form_Load()
{
    centre_on_screen();
    Text1.set_text(Dir1.path());
}

void Form3::Form_QueryUnload()
{
    show_busy(false);
    fileops_state().TargetDir.clear();
}

void Form3::Drive1_Change()
{
    if (!Dir1.set_path(Drive1.drive().substr(0, 2)))
        (void)Drive1.set_drive_silently(Dir1.path());
}

void Form3::Dir1_Change() { Text1.set_text(Dir1.path()); }

void Form3::Command1_Click()
{
    show_busy(false);
    fileops_state().TargetDir = Text1.text();
    unload();
}

void Form3::Command2_Click()
{
    show_busy(false);
    fileops_state().TargetDir.clear();
    unload();
}

std::string AskTargetDir(const std::string& preset, const std::string& prompt,
                         const std::string& target_label)
{
    Form3& dialog = *form3;
    (void)dialog.Drive1.set_drive(preset);
    dialog.Label1.set_caption(prompt);
    dialog.Label2.set_caption(target_label);
    dialog.show_modal();
    return fileops_state().TargetDir;
}

}  // namespace zuv
