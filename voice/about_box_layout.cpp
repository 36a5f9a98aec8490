// The control table of the About box. The OK button answers both Enter and Esc. The two
// pictures are stored apart, Image1 in front, and moved onto one place when the box loads.
#include "voice/about_box.h"

namespace zuv {

namespace {

using ui::Alignment;
using ui::ControlKind;
using ui::ControlSpec;
using ui::Font;

const Font kBoxFont{"MS Sans Serif", 8.25, true};

const ControlSpec kTable[] = {
    {.name = "Label2", .kind = ControlKind::Label,
     .left = 840, .top = 240, .width = 3615, .height = 495,
     .caption = "ファイルブラウザ ZUV", .font = Font{"ＭＳ ゴシック", 12, true},
     .alignment = Alignment::Center},
    {.name = "Label1", .kind = ControlKind::Label,
     .left = 1440, .top = 960, .width = 2775, .height = 375,
     .font = Font{"MS Sans Serif", 18, false}, .fore = {0, 128, 0},
     .alignment = Alignment::Center},
    {.name = "Line1", .kind = ControlKind::Line,
     .left = 360, .top = 1560, .width = 4920, .height = 1560},
    {.name = "Label3", .kind = ControlKind::Label,
     .left = 240, .top = 1680, .width = 4695, .height = 255,
     .caption = "コメント付きファイル一覧とランチャ", .font = kBoxFont,
     .alignment = Alignment::Center},
    {.name = "Label4", .kind = ControlKind::Label,
     .left = 240, .top = 2040, .width = 4695, .height = 375,
     .caption = "使いかたはヘルプメニューの「ヘルプ」をご覧ください", .font = kBoxFont,
     .alignment = Alignment::Center},
    {.name = "Command1", .kind = ControlKind::CommandButton,
     .left = 2160, .top = 2520, .width = 1095, .height = 375, .caption = "OK", .font = kBoxFont,
     .is_default = true, .is_cancel = true},
    // Image2 is stored behind Image1: later rows stack in front.
    {.name = "Image2", .kind = ControlKind::Image,
     .left = 240, .top = 840, .width = 480, .height = 480, .picture = "about2.png"},
    {.name = "Image1", .kind = ControlKind::Image,
     .left = 240, .top = 240, .width = 480, .height = 480, .picture = "about1.png"},
    {.name = "Timer1", .kind = ControlKind::Timer},
};

}  // namespace

std::span<const ui::ControlSpec> about_control_table()
{
    return kTable;
}

}  // namespace zuv
