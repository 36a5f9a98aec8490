// The target-directory dialog Form3: the user picks (or types) the directory into which
// files are copied or unpacked. Shown modally and unloaded when it closes; the result is
// TargetDir (fileops/fileops_state.h). The copy, the unpack command and the search window's
// copy ask it through AskTargetDir. The constructor and the event routines are defined in
// target_dir_dialog.cpp, the stored layout in target_dir_dialog_layout.cpp.
#pragma once

#include <span>
#include <string>

#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

inline constexpr const char* kTargetLabelCopy = "コピー先";
inline constexpr const char* kTargetLabelUnpack = "解凍先";

// Opens Form3 on the drive of `preset` (a drive, or a drive and directory: only its drive
// letter counts) with `prompt` in its prompt label (two lines fit; "\r\n" breaks them) and
// `target_label` beside the text box, shows it modally and returns TargetDir: the chosen
// directory as the text box held it, or "" when the user cancelled or closed the window.
std::string AskTargetDir(const std::string& preset, const std::string& prompt,
                         const std::string& target_label = kTargetLabelCopy);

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

// The stored layout: the prompt, the "コピー先" label, the chosen directory's text box, the
// drive and directory lists, and the two buttons. Data only; the constructor creates the
// controls from this table and wires the handlers.
inline constexpr const char* kForm3Caption = "ZUV";
// Design size (outer, twips).
inline constexpr int kForm3DesignWidth = 4440;
inline constexpr int kForm3DesignHeight = 5175;

std::span<const ui::ControlSpec> form3_control_table();

}  // namespace zuv
