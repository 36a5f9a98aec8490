// The control table of the search window Form7. The drive boxes are no tab stops; the
// pattern box comes first in the tab order, then the search button and the result list.
#include "search/search_window.h"

namespace zuv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

// The caption matters to the search: RunSearch walks the drive named by its first character.
// Form_Load replaces it with a letter of DList, so "a" to "h" stay only when DList is empty.
constexpr ControlSpec drive_box(int i, const char* caption)
{
    // A step of 540 leaves 45 between boxes 495 wide; box 7 starts at 120 + 3780 = 3900 and ends
    // at 4395, just short of Command2 at 4440. Tab indexes 10 to 17 keep clear of the 0 to 6 used
    // below.
    return {.name = "Check2", .kind = ControlKind::CheckBox, .index = i,
            .left = 120 + 540 * i, .top = 120, .width = 495, .height = 270,
            .caption = caption, .tab_index = 10 + i, .tab_stop = false};
}

// The caption of Command1 index 0 must equal kSearchCaption in search_window.cpp: Command1_Click
// compares the two, and with another text the first click would start nothing. Text1's position
// counts from the corner of Frame1, its container.
const ControlSpec kTable[] = {
    drive_box(0, "a"), drive_box(1, "b"), drive_box(2, "c"), drive_box(3, "d"),
    drive_box(4, "e"), drive_box(5, "f"), drive_box(6, "g"), drive_box(7, "h"),
    {.name = "Command2", .kind = ControlKind::CommandButton,
     .left = 4440, .top = 60, .width = 615, .height = 375, .caption = "削除",
     .enabled = false, .tab_index = 5},
    {.name = "Command4", .kind = ControlKind::CommandButton,
     .left = 5160, .top = 60, .width = 615, .height = 375, .caption = "Copy",
     .enabled = false, .tab_index = 6},
    {.name = "Frame1", .kind = ControlKind::Frame,
     .left = 5880, .top = 360, .width = 2355, .height = 975, .caption = "検索語"},
    {.name = "Text1", .kind = ControlKind::TextBox, .container = "Frame1",
     .left = 240, .top = 420, .width = 1875, .height = 405, .caption = "*.*", .tab_index = 0},
    {.name = "List1", .kind = ControlKind::ListBox,
     .left = 120, .top = 480, .width = 5655, .height = 3270, .tab_index = 2},
    {.name = "Command1", .kind = ControlKind::CommandButton, .index = 0,
     .left = 6300, .top = 1860, .width = 1575, .height = 495, .caption = "検索(&F)",
     .tab_index = 1},
    {.name = "Command3", .kind = ControlKind::CommandButton,
     .left = 6300, .top = 2640, .width = 1575, .height = 495, .caption = "ｼﾞｬﾝﾌﾟ(&J)",
     .enabled = false, .tab_index = 3},
    {.name = "Command1", .kind = ControlKind::CommandButton, .index = 1,
     .left = 6300, .top = 3240, .width = 1575, .height = 495, .caption = "終了(&E)",
     .tab_index = 4},
};

}  // namespace

std::span<const ui::ControlSpec> form7_control_table()
{
    // The span refers to the static table without copying it and takes its length from the array.
    return kTable;
}

}  // namespace zuv
