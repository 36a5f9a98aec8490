// The file-name dialog Form6: a new name for the current file, which "ﾘﾈｰﾑ" renames it to
// and "ｺﾋﾟｰ" copies it under. Shown modally and unloaded when it closes; the constructor
// and the event routines are defined in fileops/form6.cpp.
#pragma once

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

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

}  // namespace zuv
