// The file-name dialog's load step and handlers: the text box starts with the current
// row's name, "ｺﾋﾟｰ" is disabled on a directory row, and each button closes the dialog.
#include "fileops/name_dialog.h"

#include "fileops/new_name.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"

namespace zuv {

ui::FormRef<Form6> form6;

Form6::Form6() : Form("Form6", form6_control_table())
{
    set_caption(kForm6Caption);
    set_border_style(ui::BorderStyle::Sizable);
    set_size(kForm6DesignWidth, kForm6DesignHeight);
    Text1.set_max_length(kForm6NameLength);
    on_load = [this] { Form_Load(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
}

void Form6::Form_Load()
{
    centre_on_screen();
    const int row = current_row();
    Text1.set_text(listing().FileName(row));
    if (listing().is_directory(row))
        Command2.set_enabled(false);
}

void Form6::Command1_Click()
{
    const std::string name = Text1.text();
    unload();
    (void)rename_current(name);
}

void Form6::Command2_Click()
{
    const std::string name = Text1.text();
    unload();
    (void)copy_current_as(name);
}

void Form6::Command3_Click() { unload(); }

void OpenFileNameDialog() { form6->show_modal(); }

}  // namespace zuv
