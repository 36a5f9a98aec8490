// The control table of the options dialog Form5. Tab order: the two switches, the drive and
// directory lists, the three captions, "登録", "ｷｬﾝｾﾙ", the file list, the three program
// boxes, the three small buttons, the "設定" heading, the search-drive caption and box.
// Neither button answers Enter or Esc.
#include "settings/options_dialog.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

// The rows follow the place on the form, the left column first and then the right part roughly
// from top to bottom, so the tab order comes from tab_index alone. The 19 rows use 0 to 18, each
// once; a new control must not repeat a number. The three program rows repeat at a step of 780:
// captions at 840, 1620 and 2400, each box 300 below its caption's top and each small button 60
// below its box's top. To move one program row, move its three controls by the same amount.
const ControlSpec kTable[] = {
    {.name = "Drive1", .kind = ControlKind::DriveListBox,
     .left = 240, .top = 240, .width = 2535, .height = 390, .tab_index = 2},
    {.name = "Dir1", .kind = ControlKind::DirListBox,
     .left = 240, .top = 660, .width = 2535, .height = 1230, .tab_index = 3},
    {.name = "File1", .kind = ControlKind::FileListBox,
     .left = 240, .top = 1980, .width = 2535, .height = 2190, .tab_index = 9},
    {.name = "Check2", .kind = ControlKind::CheckBox,
     .left = 2880, .top = 360, .width = 2115, .height = 435, .caption = "ｻﾌﾞﾃﾞｨﾚｸﾄﾘ表示",
     .tab_index = 0},
    {.name = "Check1", .kind = ControlKind::CheckBox,
     .left = 5160, .top = 360, .width = 1575, .height = 435, .caption = "Sound使用",
     .tab_index = 1},
    {.name = "Label4", .kind = ControlKind::Label,
     .left = 6960, .top = 780, .width = 495, .height = 315, .caption = "設定", .tab_index = 16},
    {.name = "Label1", .kind = ControlKind::Label,
     .left = 2880, .top = 840, .width = 2535, .height = 315, .caption = "ビュアー", .tab_index = 4},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .left = 2880, .top = 1140, .width = 4095, .height = 405, .tab_index = 10},
    {.name = "Command3", .kind = ControlKind::CommandButton,
     .left = 7080, .top = 1200, .width = 255, .height = 315, .tab_index = 13},
    {.name = "Label2", .kind = ControlKind::Label,
     .left = 2880, .top = 1620, .width = 2535, .height = 315, .caption = "エディタ", .tab_index = 5},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .left = 2880, .top = 1920, .width = 4095, .height = 405, .tab_index = 11},
    {.name = "Command4", .kind = ControlKind::CommandButton,
     .left = 7080, .top = 1980, .width = 255, .height = 315, .tab_index = 14},
    {.name = "Label3", .kind = ControlKind::Label,
     .left = 2880, .top = 2400, .width = 2535, .height = 315, .caption = "ファイルマネージャ",
     .tab_index = 6},
    {.name = "Text3", .kind = ControlKind::TextBox,
     .left = 2880, .top = 2700, .width = 4095, .height = 405, .tab_index = 12},
    {.name = "Command5", .kind = ControlKind::CommandButton,
     .left = 7080, .top = 2760, .width = 255, .height = 315, .tab_index = 15},
    {.name = "Label5", .kind = ControlKind::Label,
     .left = 2880, .top = 3300, .width = 1755, .height = 315, .caption = "検索ドライブ：",
     .tab_index = 17},
    {.name = "Text4", .kind = ControlKind::TextBox,
     .left = 4800, .top = 3180, .width = 1935, .height = 405, .tab_index = 18},
    {.name = "Command1", .kind = ControlKind::CommandButton,
     .left = 3360, .top = 3960, .width = 1455, .height = 495, .caption = "登録", .tab_index = 7},
    {.name = "Command2", .kind = ControlKind::CommandButton,
     .left = 5520, .top = 3960, .width = 1455, .height = 495, .caption = "ｷｬﾝｾﾙ", .tab_index = 8},
};

}  // namespace

// Gives a view of the rows, not a copy: the caller reads them in place and cannot change them
// through the span, because its elements are const.
std::span<const ui::ControlSpec> form5_control_table()
{
    // The array converts to a span that takes its length from the array type, so a row added above
    // is included without a count to adjust here. The table has static storage, so the view stays
    // valid after the return.
    return kTable;
}

}  // namespace zuv
