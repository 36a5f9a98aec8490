// The options dialog Form5 "オプション登録": opened from the main window's menu, it edits the
// settings of zuv.ini in two switches and four text boxes, with a drive/directory/file
// browser whose small buttons copy the chosen program into the box beside them. "登録"
// writes the file and the settings in memory at once; "ｷｬﾝｾﾙ" writes nothing. Shown modally
// and unloaded when it closes. The constructor and the event routines are defined in
// options_dialog.cpp, the stored layout in options_dialog_layout.cpp.
#pragma once

#include <span>

#include "ui/check_box.h"
#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/file_list_box.h"
#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

// Fills Form5 from the settings in memory and shows it modally; returns when it closed.
void OpenOptionsDialog();

class Form5 : public ui::Form {
public:
    Form5();

    ui::DriveListBox& Drive1 = control<ui::DriveListBox>("Drive1");
    ui::DirListBox& Dir1 = control<ui::DirListBox>("Dir1");
    ui::FileListBox& File1 = control<ui::FileListBox>("File1");
    ui::CheckBox& Check2 = control<ui::CheckBox>("Check2");
    ui::CheckBox& Check1 = control<ui::CheckBox>("Check1");
    ui::Label& Label4 = control<ui::Label>("Label4");
    ui::Label& Label1 = control<ui::Label>("Label1");
    ui::TextBox& Text1 = control<ui::TextBox>("Text1");
    ui::CommandButton& Command3 = control<ui::CommandButton>("Command3");
    ui::Label& Label2 = control<ui::Label>("Label2");
    ui::TextBox& Text2 = control<ui::TextBox>("Text2");
    ui::CommandButton& Command4 = control<ui::CommandButton>("Command4");
    ui::Label& Label3 = control<ui::Label>("Label3");
    ui::TextBox& Text3 = control<ui::TextBox>("Text3");
    ui::CommandButton& Command5 = control<ui::CommandButton>("Command5");
    ui::Label& Label5 = control<ui::Label>("Label5");
    ui::TextBox& Text4 = control<ui::TextBox>("Text4");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");

private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();
    // Command3, Command4, Command5: the directory list's path joined with the chosen file.
    void pick_program(ui::TextBox& box);
};

extern ui::FormRef<Form5> form5;

// The stored layout: the program browser (drive, directory and file lists), the two
// switches, the three program boxes with their small buttons, the search drives and the two
// buttons. Data only; the constructor creates the controls from this table and wires the
// handlers.
inline constexpr const char* kForm5Caption = "オプション登録";
// Design size (outer, twips).
inline constexpr int kForm5DesignWidth = 7500;
inline constexpr int kForm5DesignHeight = 4680;
// The file list's pattern: the programs of the browsed directory.
inline constexpr const char* kForm5ProgramPattern = "*.exe;*.com";

std::span<const ui::ControlSpec> form5_control_table();

}  // namespace zuv
