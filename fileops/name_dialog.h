// The file-name dialog Form6: a new name for the current file, which "ﾘﾈｰﾑ" renames it to
// and "ｺﾋﾟｰ" copies it under (new_name.h). Shown modally and unloaded when it closes; the
// constructor and the event routines are defined in name_dialog.cpp, the stored layout in
// name_dialog_layout.cpp.
#pragma once

#include <span>

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

// Shows Form6 on the current row (the N key and the menu "ﾘﾈｰﾑ").
void OpenFileNameDialog();

class Form6 : public ui::Form {
public:
    Form6();

    ui::Label& Label1 = control<ui::Label>("Label1");
    ui::TextBox& Text1 = control<ui::TextBox>("Text1");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");
    ui::CommandButton& Command3 = control<ui::CommandButton>("Command3");

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

extern ui::FormRef<Form6> form6;

// The stored layout: the prompt, the new name's text box and the buttons "ﾘﾈｰﾑ", "ｺﾋﾟｰ"
// and "ｷｬﾝｾﾙ". Data only; the constructor creates the controls from this table and wires
// the handlers.
inline constexpr const char* kForm6Caption = "ファイル名の変更";
// Design size (outer, twips).
inline constexpr int kForm6DesignWidth = 4050;
inline constexpr int kForm6DesignHeight = 2385;
// The new name holds at most this many characters.
inline constexpr int kForm6NameLength = 12;

std::span<const ui::ControlSpec> form6_control_table();

}  // namespace zuv
