// A form with one control of most kinds, Japanese captions and a menu tree, as the
// program's forms declare theirs.
#pragma once

#include <array>

#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace zuv::ui::qt::testing {

// Provides a ready-made form for tests that need many kinds of control at once. The fonts and the
// grey come first because the table reads them while it is being initialised, and SampleForm then
// hands the table to Form and binds typed references to its controls by name. Tests work through
// those references, so a change to a name or kind in the table must be matched in the struct.
inline const Font kMincho{"ＭＳ 明朝", 12, false};
inline const Font kGothic{"ＭＳ ゴシック", 12, true};
constexpr Color kGrey{192, 192, 192};

// The size must follow the number of rows: a missing row would leave a default spec at the end, an
// extra one doesn't compile. Containers stand before the controls inside them. Image1 reaches from
// -60 to 420 in a picture box 375 high, so it sticks out at the top and the bottom. Tab order
// differs from table order: Grid1 comes late but has index 0, followed by Text1, Check1 and the
// two buttons.
inline const std::array<ControlSpec, 16> kSampleTable{{
    {.name = "Picture1", .kind = ControlKind::PictureBox, .left = 0, .top = 0, .width = 7200,
     .height = 375, .font = kGothic, .back = kGrey},
    {.name = "Image1", .kind = ControlKind::Image, .container = "Picture1", .left = 480, .top = -60,
     .width = 480, .height = 480, .picture = "drive_a.png", .drag_icon = "drag_one.png"},
    {.name = "Label1", .kind = ControlKind::Label, .container = "Picture1", .left = 960, .top = 60,
     .width = 255, .height = 255, .caption = "c", .font = kGothic, .back = kGrey},
    {.name = "Label11", .kind = ControlKind::Label, .container = "Picture1", .left = 1800, .top = 60,
     .width = 5000, .height = 315, .caption = "C:\\仕事\\*.*", .font = {"ＭＳ 明朝", 12, true},
     .fore = {0, 0, 255}, .back = kGrey},
    {.name = "Label2", .kind = ControlKind::Label, .left = 1200, .top = 600, .width = 2400,
     .height = 300, .caption = "マークの付いたファイルを", .font = kMincho},
    {.name = "Text1", .kind = ControlKind::TextBox, .left = 300, .top = 1000, .width = 3000,
     .height = 360, .font = kMincho, .tab_index = 1},
    {.name = "Check1", .kind = ControlKind::CheckBox, .left = 3600, .top = 1000, .width = 2400,
     .height = 300, .caption = "音声(&S)", .font = kMincho, .tab_index = 2},
    {.name = "Command1", .kind = ControlKind::CommandButton, .index = 0, .left = 300, .top = 1500,
     .width = 1200, .height = 420, .caption = "OK", .font = kMincho, .tab_index = 3, .is_default = true},
    {.name = "Command1", .kind = ControlKind::CommandButton, .index = 1, .left = 1700, .top = 1500,
     .width = 1500, .height = 420, .caption = "キャンセル", .font = kMincho, .tab_index = 4,
     .is_cancel = true},
    {.name = "Timer1", .kind = ControlKind::Timer},
    {.name = "Grid1", .kind = ControlKind::Grid, .left = 0, .top = 2100, .width = 7200, .height = 1800,
     .font = kMincho, .tab_index = 0},
    {.name = "mnFile", .kind = ControlKind::Menu, .caption = "ﾌｧｲﾙ(&F)"},
    {.name = "mnFCopy", .kind = ControlKind::Menu, .container = "mnFile", .caption = "ｺﾋﾟｰ(&C)"},
    {.name = "x", .kind = ControlKind::Menu, .container = "mnFile", .caption = "-"},
    {.name = "mnFExit", .kind = ControlKind::Menu, .container = "mnFile", .caption = "終了(&X)"},
    {.name = "mnEdit", .kind = ControlKind::Menu, .caption = "編集(&E)"},
}};

// The references are bound after the base class has received the table, so the constructor body
// may already use them. They point to controls of this one form.
struct SampleForm : Form {
    SampleForm() : Form("Form1", kSampleTable) {
        set_caption("ZUV 0.60");
        set_bounds(0, 0, 7500, 5400);
    }
    PictureBox& Picture1 = control<PictureBox>("Picture1");
    Image& Image1 = control<Image>("Image1");
    Label& Label1 = control<Label>("Label1");
    Label& Label11 = control<Label>("Label11");
    Label& Label2 = control<Label>("Label2");
    TextBox& Text1 = control<TextBox>("Text1");
    CheckBox& Check1 = control<CheckBox>("Check1");
    // Both buttons are named Command1 in the table, so the index is needed to tell them apart: 0
    // is the default button, 1 the cancel button.
    CommandButton& Ok = control<CommandButton>("Command1", 0);
    CommandButton& Cancel = control<CommandButton>("Command1", 1);
    Timer& Timer1 = control<Timer>("Timer1");
    Grid& Grid1 = control<Grid>("Grid1");
    Menu& mnFile = control<Menu>("mnFile");
    Menu& mnFCopy = control<Menu>("mnFCopy");
    // The menu entry with the caption "-"; it is looked up by its table name, x.
    Menu& separator = control<Menu>("x");
    Menu& mnEdit = control<Menu>("mnEdit");
};

}  // namespace zuv::ui::qt::testing
