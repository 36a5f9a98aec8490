// The control table of the file-name dialog Form6. The text box comes first in the tab
// order; the dialog has neither a default nor a cancel button.
#include "fileops/name_dialog.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

const ControlSpec kTable[] = {
    {.name = "Label1", .kind = ControlKind::Label,
     .left = 120, .top = 480, .width = 3495, .height = 375,
     .caption = "ファイル名を入力してください", .tab_index = 4},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .left = 1080, .top = 960, .width = 1695, .height = 435, .tab_index = 0},
    {.name = "Command1", .kind = ControlKind::CommandButton,
     .left = 240, .top = 1620, .width = 975, .height = 435, .caption = "ﾘﾈｰﾑ", .tab_index = 1},
    {.name = "Command2", .kind = ControlKind::CommandButton,
     .left = 1440, .top = 1620, .width = 975, .height = 435, .caption = "ｺﾋﾟｰ", .tab_index = 2},
    {.name = "Command3", .kind = ControlKind::CommandButton,
     .left = 2640, .top = 1620, .width = 975, .height = 435, .caption = "ｷｬﾝｾﾙ", .tab_index = 3},
};

}  // namespace

std::span<const ui::ControlSpec> form6_control_table()
{
    return kTable;
}

}  // namespace zuv
