// The control table of the main window Form1, as the window is stored before start-up
// sizes it. The toolbar children sit in Picture1; each drive slot stacks its variant-A,
// B and C icons at one place, created in that order so that B lies over A and C over both.
// Image1 to Image6 store six further icons as their drag icons; the program takes them
// from there (grid drag pointers, pictures of removable and remote drives).
#include "forms/form1_controls.h"

#include <vector>

namespace zuv {

namespace {

using ui::Alignment;
using ui::Color;
using ui::ControlKind;
using ui::ControlSpec;
using ui::Font;

constexpr Color kLightGrey{192, 192, 192};
constexpr Color kBlack{0, 0, 0};

ControlSpec toolbar_icon(const char* name, int left, bool visible, const char* picture,
                         const char* drag_icon = "")
{
    return {.name = name, .kind = ControlKind::Image, .container = "Picture1",
            .left = left, .top = -60, .width = 480, .height = 480,
            .visible = visible, .picture = picture, .drag_icon = drag_icon,
            .back = kLightGrey};
}

ControlSpec letter_label(const char* name, const char* text, int left, int height)
{
    return {.name = name, .kind = ControlKind::Label, .container = "Picture1",
            .left = left, .top = 60, .width = 255, .height = height, .caption = text,
            .font = Font{"ＭＳ ゴシック", 12, true}, .fore = kBlack, .back = kLightGrey};
}

ControlSpec cell_picture(int index, const char* container, int left, const char* picture)
{
    return {.name = "Picture2", .kind = ControlKind::PictureBox, .index = index,
            .container = container, .left = left, .top = 0, .width = 375, .height = 315,
            .visible = false, .picture = picture, .back = kLightGrey};
}

ControlSpec menu(const char* name, const char* parent, const char* caption)
{
    return {.name = name, .kind = ControlKind::Menu, .container = parent, .caption = caption};
}

std::vector<ControlSpec> build_table()
{
    std::vector<ControlSpec> t;

    t.push_back({.name = "Picture1", .kind = ControlKind::PictureBox,
                 .left = 0, .top = 0, .width = 13935, .height = 375,
                 .font = Font{"ＭＳ ゴシック", 12, false}, .back = kLightGrey});

    t.push_back(toolbar_icon("Image31", 0, true, "parent.png"));

    // Variant A: the ordinary drive icon; slots 0 to 9 visible, slot 10 hidden.
    t.push_back(toolbar_icon("Image1", 480, true, "drive_a.png", "drag_one.png"));
    t.push_back(toolbar_icon("Image2", 1200, true, "drive_a.png", "drag_two.png"));
    t.push_back(toolbar_icon("Image3", 1920, true, "drive_a.png", "drag_many.png"));
    t.push_back(toolbar_icon("Image4", 2640, true, "drive_a.png", "drive_removable_current.png"));
    t.push_back(toolbar_icon("Image5", 3360, true, "drive_a.png", "drive_remote.png"));
    t.push_back(toolbar_icon("Image6", 4080, true, "drive_a.png", "drive_remote_current.png"));
    t.push_back(toolbar_icon("Image7", 4800, true, "drive_a.png"));
    t.push_back(toolbar_icon("Image8", 5520, true, "drive_a.png"));
    t.push_back(toolbar_icon("Image9", 6240, true, "drive_a.png"));
    t.push_back(toolbar_icon("Image10", 6960, true, "drive_a.png"));
    t.push_back(toolbar_icon("Image32", 7740, false, "drive_a.png"));

    // Variant B: removable or remote drive, shown over A.
    t.push_back(toolbar_icon("Image11", 480, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image12", 1200, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image13", 1920, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image14", 2640, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image15", 3360, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image16", 4080, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image17", 4800, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image18", 5520, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image19", 6240, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image20", 6960, false, "drive_b.png"));
    t.push_back(toolbar_icon("Image33", 7740, false, "drive_b.png"));

    // Variant C: the current-drive mark, shown over both.
    t.push_back(toolbar_icon("Image21", 480, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image22", 1200, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image23", 1920, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image24", 2640, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image25", 3360, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image26", 4080, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image27", 4800, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image28", 5520, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image29", 6240, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image30", 6960, false, "drive_c.png"));
    t.push_back(toolbar_icon("Image34", 7740, false, "drive_c.png"));

    // Drive letters; start-up writes the real letters over the design texts.
    t.push_back(letter_label("Label1", "a", 960, 315));
    t.push_back(letter_label("Label2", "b", 1680, 315));
    t.push_back(letter_label("Label3", "c", 2400, 255));
    t.push_back(letter_label("Label4", "d", 3120, 255));
    t.push_back(letter_label("Label5", "e", 3840, 255));
    t.push_back(letter_label("Label6", "f", 4560, 255));
    t.push_back(letter_label("Label7", "g", 5280, 255));
    t.push_back(letter_label("Label8", "h", 6000, 255));
    t.push_back(letter_label("Label9", "i", 6720, 255));
    t.push_back(letter_label("Label10", "j", 7440, 255));
    ControlSpec label12 = letter_label("Label12", "k", 8220, 315);
    label12.width = 315;
    label12.font = Font{"System", 13.5, true};
    t.push_back(label12);

    // The path display; start-up moves it right of the trash icon.
    t.push_back({.name = "Label11", .kind = ControlKind::Label, .container = "Picture1",
                 .left = 9000, .top = 60, .width = 6135, .height = 315,
                 .font = Font{"ＭＳ 明朝", 12, true}, .fore = Color{0, 0, 255},
                 .back = kLightGrey, .alignment = Alignment::Left});

    t.push_back(toolbar_icon("Trash", 12480, true, "trash.png"));

    // Store of the grid's cell pictures: 0 directory, 1 associated document, 2 other file,
    // 3 program. Never shown.
    t.push_back(cell_picture(0, "Picture1", 10800, "cell_folder.png"));
    t.push_back(cell_picture(1, "", 11220, "cell_document.png"));
    t.push_back(cell_picture(2, "", 11640, "cell_file.png"));
    t.push_back(cell_picture(3, "", 12060, "cell_program.png"));

    // The grid's one stored colour, dark blue, colours the cell text.
    t.push_back({.name = "Grid1", .kind = ControlKind::Grid,
                 .left = 0, .top = 360, .width = 13620, .height = 9045,
                 .font = Font{"ＭＳ 明朝", 12, false}, .drag_icon = "drag_one.png",
                 .fore = Color{0, 0, 64}, .back = Color{255, 255, 255}, .tab_index = 0});

    // The listing's watch of its directory on disk (app/listing_watch.cpp).
    t.push_back({.name = "Timer1", .kind = ControlKind::Timer});

    t.push_back(menu("mnFile", "", "ﾌｧｲﾙ(&F)"));
    t.push_back(menu("mnFCopy", "mnFile", "ｺﾋﾟｰ(&C)"));
    t.push_back(menu("mnFMove", "mnFile", "移動(&M)"));
    t.push_back(menu("mnFDelete", "mnFile", "削除(&D)"));
    t.push_back(menu("mnName", "mnFile", "ﾘﾈｰﾑ(&N)"));
    t.push_back(menu("mnS", "mnFile", "検索(&S)"));
    t.push_back(menu("mnLog", "mnFile", "Log(&L)"));
    t.push_back(menu("mnFileM", "mnFile", "ﾌｧｲﾙﾏﾈｰｼﾞｬｰ(&F)"));
    t.push_back(menu("mnJust", "mnFile", "ｺﾒﾝﾄ摘出(&J)"));
    t.push_back(menu("x", "mnFile", "-"));
    t.push_back(menu("mnFExit", "mnFile", "終了(&X)"));
    t.push_back(menu("mnEdit", "", "編集(&E)"));
    t.push_back(menu("mnView", "", "表示(&V)"));
    t.push_back(menu("mnHunt", "", "検索(&S)"));
    t.push_back(menu("mnPack", "", "圧縮(&P)"));
    t.push_back(menu("mnUnpack", "", "解凍(&U)"));
    t.push_back(menu("mnRun", "", "実行(&R)"));
    t.push_back(menu("mnOp", "", "ｵﾌﾟｼｮﾝ(&O)"));
    t.push_back(menu("menHelpTop", "", "ﾍﾙﾌﾟ(&H)"));
    t.push_back(menu("menHelp", "menHelpTop", "ヘルプ(&H)"));
    t.push_back(menu("menAbout", "menHelpTop", "ZUVについて(&A)"));

    // Grid1 is first in the tab order (0), so it has the focus when the window opens; the
    // other controls follow in table order.
    int next_tab = 1;
    for (ControlSpec& c : t)
        if (c.kind != ControlKind::Menu && c.kind != ControlKind::Grid)
            c.tab_index = next_tab++;
    return t;
}

}  // namespace

std::span<const ui::ControlSpec> form1_control_table()
{
    static const std::vector<ui::ControlSpec> table = build_table();
    return table;
}

}  // namespace zuv
