// The comment dialog's load step and handlers, and the editing of a comment through it.
#include "comments/comment_dialog.h"

#include "comments/comment_dialog_state.h"

namespace zuv {

ui::FormRef<Form2> form2;

Form2::Form2() : Form("Form2", form2_control_table())
{
    set_caption(kForm2Caption);
    set_border_style(ui::BorderStyle::FixedSingle);
    set_control_box(false);
    set_max_button(false);
    set_size(kForm2DesignWidth, kForm2DesignHeight);
    on_load = [this] { Form_Load(); };
    Text1.on_got_focus = [this] { Text1_GotFocus(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
}

void Form2::Form_Load()
{
    const auto& at = comment_dialog_state();
    if (at.Form2Left == 0 && at.Form2Top == 0)
        centre_on_screen();
    else
        move(at.Form2Left, at.Form2Top);
}

void Form2::Text1_GotFocus()
{
    Text1.set_sel_start(0);
    Text1.set_sel_length(Text1.length());
}

void Form2::remember_position()
{
    auto& at = comment_dialog_state();
    at.Form2Left = left();
    at.Form2Top = top();
}

void Form2::Command1_Click()
{
    remember_position();
    // A character the CP932 comment file cannot hold is kept: the file writes it as a
    // numeric reference (comments/comment_references.h).
    if (keep_comment)
        keep_comment(Text1.text());
    unload();
}

void Form2::Command2_Click()
{
    remember_position();
    unload();
}

void edit_comment(const std::string& file_name, const std::string& comment,
                  std::function<void(std::string)> keep)
{
    Form2& dialog = *form2;
    dialog.keep_comment = std::move(keep);
    dialog.Text1.set_text(comment);
    dialog.Label1.set_caption(file_name);
    dialog.show_modal();
}

}  // namespace zuv
