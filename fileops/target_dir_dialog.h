// The target-directory dialog Form3: the user picks (or types) the directory into which
// files are copied or unpacked. Shown modally and unloaded when it closes; the result is
// TargetDir (fileops/fileops_state.h). The constructor and the event routines are defined
// in fileops/form3.cpp; callers that need no more than the result use AskTargetDir
// (fileops/target_dir.h).
#pragma once

#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

class Form3 : public ui::Form {
public:
    Form3();

    ui::Label& Label1 = control<ui::Label>("Label1");
    ui::Label& Label2 = control<ui::Label>("Label2");
    ui::TextBox& Text1 = control<ui::TextBox>("Text1");
    ui::DriveListBox& Drive1 = control<ui::DriveListBox>("Drive1");
    ui::DirListBox& Dir1 = control<ui::DirListBox>("Dir1");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");

private:
    void Form_Load();
    void Form_QueryUnload();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();
};

extern ui::FormRef<Form3> form3;

}  // namespace zuv
