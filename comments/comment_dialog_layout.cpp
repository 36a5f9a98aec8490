// The control table of the comment dialog Form2. The comment box comes first in the tab
// order; Enter presses OK and Esc キャンセル.
#include "comments/comment_dialog.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;
using ui::Font;

const ControlSpec kTable[] = {
    {.name = "Label1", .kind = ControlKind::Label,
     .left = 360, .top = 360, .width = 3495, .height = 495, .font = Font{"System", 13.5, true},
     .tab_index = 3},
    {.name = "Command1", .kind = ControlKind::CommandButton,
     .left = 4920, .top = 240, .width = 1455, .height = 495, .caption = "OK",
     .tab_index = 1, .is_default = true},
    {.name = "Command2", .kind = ControlKind::CommandButton,
     .left = 6960, .top = 240, .width = 1455, .height = 495, .caption = "キャンセル",
     .tab_index = 2, .is_cancel = true},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .left = 360, .top = 960, .width = 8295, .height = 375, .font = Font{"ＭＳ 明朝", 12, false},
     .tab_index = 0},
};

}  // namespace

std::span<const ui::ControlSpec> form2_control_table()
{
    return kTable;
}

}  // namespace zuv
