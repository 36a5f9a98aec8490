// A small form with one control of each kind, a control array of check boxes, a frame
// holding a text box, and a menu tree, for the runtime's tests.
#pragma once

#include <array>

#include "ui/check_box.h"
#include "ui/control_array.h"
#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/file_list_box.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace zuv::ui::test {

// Describes a form as a table of control specs and wraps it in a class whose members give tests
// direct access to the controls. The table goes to the Form base first; the reference members then
// look their controls up by name, and the constructor body sets what the table leaves out. A
// control therefore has to agree in three places: its name and kind in the table, and the type and
// string of its member. All forms of this class share the one table, which is never changed.
inline const std::array<ControlSpec, 21>& sample_table()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The size 21 must follow the entries: too many do not compile, too few leave blank
    // specs at the end. Containers stand before the controls that name them, as Frame1 before
    // Text1. The three Check2 entries share a name and differ by index, 0 to 2.
    static const std::array<ControlSpec, 21> table{{
        {.name = "Picture1", .kind = ControlKind::PictureBox, .left = 0, .top = 0, .width = 4000, .height = 375,
         .back = Color{192, 192, 192}},
        {.name = "Image1", .kind = ControlKind::Image, .container = "Picture1", .left = 0, .top = -60,
         .width = 480, .height = 480, .picture = "drive_a.png", .drag_icon = "drag1.png"},
        {.name = "Image2", .kind = ControlKind::Image, .container = "Picture1", .left = 0, .top = -60,
         .width = 480, .height = 480, .picture = "drive_b.png"},
        {.name = "Label1", .kind = ControlKind::Label, .container = "Picture1", .left = 960, .top = 60,
         .width = 255, .height = 315, .caption = "a", .font = {"ＭＳ ゴシック", 12, true}},
        {.name = "Command1", .kind = ControlKind::CommandButton, .left = 840, .top = 4500, .width = 1215,
         .height = 495, .caption = "OK", .tab_index = 0, .is_default = true},
        {.name = "Command2", .kind = ControlKind::CommandButton, .left = 2400, .top = 4500, .width = 1215,
         .height = 495, .caption = "ｷｬﾝｾﾙ", .tab_index = 1, .is_cancel = true},
        {.name = "Frame1", .kind = ControlKind::Frame, .left = 5880, .top = 360, .width = 2355, .height = 975,
         .caption = "検索語"},
        {.name = "Text1", .kind = ControlKind::TextBox, .container = "Frame1", .left = 240, .top = 420,
         .width = 1875, .height = 405, .caption = "*.*"},
        {.name = "Check2", .kind = ControlKind::CheckBox, .index = 0, .left = 120, .top = 120, .width = 495,
         .height = 270, .caption = "a"},
        {.name = "Check2", .kind = ControlKind::CheckBox, .index = 1, .left = 660, .top = 120, .width = 495,
         .height = 270, .caption = "b"},
        {.name = "Check2", .kind = ControlKind::CheckBox, .index = 2, .left = 1200, .top = 120, .width = 495,
         .height = 270, .caption = "c"},
        {.name = "List1", .kind = ControlKind::ListBox, .left = 120, .top = 480, .width = 5655, .height = 3270},
        {.name = "Drive1", .kind = ControlKind::DriveListBox, .left = 480, .top = 1980, .width = 3495, .height = 390},
        {.name = "Dir1", .kind = ControlKind::DirListBox, .left = 480, .top = 2520, .width = 3495, .height = 1830},
        {.name = "File1", .kind = ControlKind::FileListBox, .left = 240, .top = 1980, .width = 2535, .height = 2190},
        {.name = "Timer1", .kind = ControlKind::Timer},
        {.name = "Line1", .kind = ControlKind::Line, .left = 360, .top = 1560, .width = 4920, .height = 1560},
        {.name = "Grid1", .kind = ControlKind::Grid, .left = 0, .top = 360, .width = 9550, .height = 4800},
        {.name = "mnFile", .kind = ControlKind::Menu, .caption = "ﾌｧｲﾙ(&F)"},
        {.name = "mnFCopy", .kind = ControlKind::Menu, .container = "mnFile", .caption = "ｺﾋﾟｰ(&C)"},
        {.name = "x", .kind = ControlKind::Menu, .container = "mnFile", .caption = "-"},
    }};
    return table;
}

// Usable as it stands or as a base: a test may derive from it and set handlers in its own
// constructor, when all the members below are already bound.
class SampleForm : public Form {
public:
    // The base is constructed before any member, so the controls can be looked up by the
    // initialisers below; the body runs last and may use them.
    SampleForm() : Form("Sample", sample_table())
    {
        set_caption("見本");
        set_size(8400, 5800);
        // Tests count on this value: advancing an untouched timer by 2000 ms brings one tick, and
        // a form loaded again after its handler changed the interval starts from 2000 once more.
        Timer1.set_interval(2000);
        File1.set_pattern("*.exe;*.com").ok();
    }

    // The names are plain strings, so the compiler does not notice a member that no longer matches
    // the table.
    PictureBox& Picture1 = control<PictureBox>("Picture1");
    Image& Image1 = control<Image>("Image1");
    Image& Image2 = control<Image>("Image2");
    Label& Label1 = control<Label>("Label1");
    CommandButton& Command1 = control<CommandButton>("Command1");
    CommandButton& Command2 = control<CommandButton>("Command2");
    Frame& Frame1 = control<Frame>("Frame1");
    TextBox& Text1 = control<TextBox>("Text1");
    // One name stands for three check boxes here, so the member is bound to the form and the name,
    // and a test picks an element by index, as in Check2[1].
    ControlArray<CheckBox> Check2{*this, "Check2"};
    ListBox& List1 = control<ListBox>("List1");
    DriveListBox& Drive1 = control<DriveListBox>("Drive1");
    DirListBox& Dir1 = control<DirListBox>("Dir1");
    FileListBox& File1 = control<FileListBox>("File1");
    Timer& Timer1 = control<Timer>("Timer1");
    Line& Line1 = control<Line>("Line1");
    Grid& Grid1 = control<Grid>("Grid1");
    Menu& mnFile = control<Menu>("mnFile");
    Menu& mnFCopy = control<Menu>("mnFCopy");
    Menu& x = control<Menu>("x");
};

}  // namespace zuv::ui::test
