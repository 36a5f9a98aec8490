// The search window Form7: finds files by a wildcard pattern on up to eight drives and
// lists their full paths; from the list the user opens, deletes or copies the selected
// files or jumps the main window to a found file's directory. Shown modally and unloaded
// when it closes. The constructor and the event routines are defined in search_window.cpp,
// the stored layout in search_window_layout.cpp.
#pragma once

#include <span>

#include "ui/check_box.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/list_box.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

namespace zuv {

// Shows the search window Form7 modally; returns when it is closed.
void OpenSearchWindow();

class Form7 : public ui::Form {
public:
    Form7();

    ui::ControlArray<ui::CheckBox> Check2{*this, "Check2"};
    ui::ControlArray<ui::CommandButton> Command1{*this, "Command1"};
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");
    ui::CommandButton& Command3 = control<ui::CommandButton>("Command3");
    ui::CommandButton& Command4 = control<ui::CommandButton>("Command4");
    ui::Frame& Frame1 = control<ui::Frame>("Frame1");
    ui::TextBox& Text1 = control<ui::TextBox>("Text1");
    ui::ListBox& List1 = control<ui::ListBox>("List1");

    // The stop flag: set by the stop button, cleared when a search starts.
    bool StopFlag = false;
    // A search is walking the drives (the walk lets events run, so handlers see it).
    bool searching() const { return m_searching; }

private:
    void Form_Load();
    void Form_Unload();
    void Command1_Click(int index);
    void Text1_KeyPress(int& key_ascii);
    void Text1_GotFocus();
    void List1_Click();
    void List1_DblClick();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void RunSearch();

    bool m_searching = false;
};

extern ui::FormRef<Form7> form7;

// The stored layout: the eight drive boxes, the delete and copy buttons, the pattern box in
// its frame, the result list and the search, jump and close buttons. Data only; the
// constructor creates the controls from this table and wires the handlers.
inline constexpr const char* kForm7Caption = "HUNT";
// Design size (outer, twips).
inline constexpr int kForm7DesignWidth = 8400;
inline constexpr int kForm7DesignHeight = 3885;
inline constexpr int kForm7DriveBoxes = 8;

std::span<const ui::ControlSpec> form7_control_table();

}  // namespace zuv
