// The control table of the wildcard dialog Form4. The pattern box comes first in the tab
// order, then the "決定" button; Enter presses "決定" and Esc "ｷｬﾝｾﾙ".
#include "launch/wildcard_dialog.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;
using ui::Font;

const ControlSpec kTable[] = {
    {.name = "FilList", .kind = ControlKind::FileListBox,
     .left = 360, .top = 240, .width = 1815, .height = 3270, .tab_index = 2},
    {.name = "Check1", .kind = ControlKind::CheckBox,
     .left = 2280, .top = 240, .width = 2175, .height = 375, .caption = "ｻﾌﾞﾃﾞｨﾚｸﾄﾘ",
     .font = Font{"@ＭＳ 明朝", 12, false}, .tab_index = 6},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .left = 2280, .top = 660, .width = 3135, .height = 405, .caption = "*.*", .tab_index = 0},
    {.name = "DrvList", .kind = ControlKind::DriveListBox,
     .left = 2280, .top = 1140, .width = 3135, .height = 390, .tab_index = 3},
    {.name = "dirList", .kind = ControlKind::DirListBox,
     .left = 2280, .top = 1620, .width = 3135, .height = 1830, .tab_index = 4},
    {.name = "Command1", .kind = ControlKind::CommandButton,
     .left = 1200, .top = 3600, .width = 1215, .height = 495, .caption = "決定",
     .tab_index = 1, .is_default = true},
    {.name = "Command2", .kind = ControlKind::CommandButton,
     .left = 3480, .top = 3600, .width = 1215, .height = 495, .caption = "ｷｬﾝｾﾙ",
     .tab_index = 5, .is_cancel = true},
};

}  // namespace

std::span<const ui::ControlSpec> form4_control_table()
{
    return kTable;
}

}  // namespace zuv
