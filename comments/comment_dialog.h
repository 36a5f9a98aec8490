// The comment dialog Form2: edits the comment of one listed row. Shown modally and unloaded
// when it closes; the constructor and the event routines are defined in comment_dialog.cpp,
// the stored layout in comment_dialog_layout.cpp.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

// Opens Form2 modally on a comment: `comment` in the box and `file_name` in the label. OK
// hands the box's text to `keep`; キャンセル changes nothing. Nothing is written to the
// comment file here.
void edit_comment(const std::string& file_name, const std::string& comment,
                  std::function<void(std::string)> keep);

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

// The stored layout: the file's name, OK and キャンセル, and the comment box. Data only; the
// constructor creates the dialog from it and wires the handlers.
inline constexpr const char* kForm2Caption = "ファイルのコメント入力";
// Design size (outer, twips); the load step places the window.
inline constexpr int kForm2DesignWidth = 8865;
inline constexpr int kForm2DesignHeight = 1785;

std::span<const ui::ControlSpec> form2_control_table();

}  // namespace zuv
