// The comment dialog Form2: edits the comment of one listed row. Shown modally and unloaded
// when it closes; the constructor and the event routines are defined in comments/form2.cpp.
#pragma once

#include <functional>
#include <string>

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

class Form2 : public ui::Form {
public:
    Form2();

    ui::Label& Label1 = control<ui::Label>("Label1");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");
    ui::TextBox& Text1 = control<ui::TextBox>("Text1");

    // Keeps the text of an OK; set by the caller before showing the dialog.
    std::function<void(std::string)> keep_comment;

private:
    void Form_Load();
    void Text1_GotFocus();
    void Command1_Click();
    void Command2_Click();
    void remember_position();
};

extern ui::FormRef<Form2> form2;

}  // namespace zuv
