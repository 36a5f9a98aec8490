// The wildcard dialog Form4: drive, directory, file pattern and subdirectory switch of the
// next listing, loaded when it is shown. The constructor and the event routines are
// defined in wildcard_dialog.cpp, the stored layout in wildcard_dialog_layout.cpp.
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

class Form4 : public ui::Form {
public:
    Form4();

    ui::FileListBox& FilList = control<ui::FileListBox>("FilList");
    ui::CheckBox& Check1 = control<ui::CheckBox>("Check1");
    ui::TextBox& Text1 = control<ui::TextBox>("Text1");
    ui::DriveListBox& DrvList = control<ui::DriveListBox>("DrvList");
    ui::DirListBox& dirList = control<ui::DirListBox>("dirList");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");

private:
    void Form_Load();
    void Text1_Change();
    void Text1_GotFocus();
    void dirList_Change();
    void DrvList_Change();
    void Command1_Click();
    void Command2_Click();
};

extern ui::FormRef<Form4> form4;

// The stored layout: file list, subdirectory switch, pattern box, drive and directory
// lists, and the two buttons. Data only; the constructor creates the controls from this
// table and wires the handlers.
inline constexpr const char* kForm4Caption = "ワイルドカード設定";
// Design size (outer, twips).
inline constexpr int kForm4DesignWidth = 5775;
inline constexpr int kForm4DesignHeight = 4260;

std::span<const ui::ControlSpec> form4_control_table();

}  // namespace zuv
