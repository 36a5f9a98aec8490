// The control table of the target-directory dialog Form3. "OK" comes first in the tab
// order; Enter presses "OK" and Esc "ｷｬﾝｾﾙ".
#include "fileops/target_dir_dialog.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;
using ui::Font;

const ControlSpec kTable[] = {
    {.name = "Label1", .kind = ControlKind::Label,
     .left = 480, .top = 300, .width = 3495, .height = 615,
     .font = Font{"ＭＳ 明朝", 12, false}, .tab_index = 1},
    {.name = "Label2", .kind = ControlKind::Label,
     .left = 480, .top = 960, .width = 1215, .height = 315, .caption = "コピー先",
     .font = Font{"ＭＳ 明朝", 12, false}, .tab_index = 6},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .left = 480, .top = 1320, .width = 3495, .height = 405, .tab_index = 5},
    {.name = "Drive1", .kind = ControlKind::DriveListBox,
     .left = 480, .top = 1980, .width = 3495, .height = 390, .tab_index = 2},
    {.name = "Dir1", .kind = ControlKind::DirListBox,
     .left = 480, .top = 2520, .width = 3495, .height = 1830, .tab_index = 3},
    {.name = "Command1", .kind = ControlKind::CommandButton,
     .left = 840, .top = 4500, .width = 1215, .height = 495, .caption = "OK",
     .tab_index = 0, .is_default = true},
    {.name = "Command2", .kind = ControlKind::CommandButton,
     .left = 2400, .top = 4500, .width = 1215, .height = 495, .caption = "ｷｬﾝｾﾙ",
     .tab_index = 4, .is_cancel = true},
};

}  // namespace

std::span<const ui::ControlSpec> form3_control_table()
{
    return kTable;
}

}  // namespace zuv
