// The control tables of the main window and the wildcard dialog: that the form runtime
// builds them, that the drive slots keep their shared geometry and stacking, that every
// picture they name is shipped with the size its role needs, and that access keys do not
// collide within a menu.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/form1_controls.h"
#include "launch/wildcard_dialog.h"
#include "support/source_tree.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace {

using zuv::ui::ControlKind;
using zuv::ui::ControlSpec;

// These tests read the control tables as plain data and also build them into real forms. The small
// helpers come first: one turns an asset name into a path in the source tree, one reads a
// picture's size from its header, and two look up table rows by name. The tests then compare rows
// with the expected slot geometry, order, pictures, menu keys and tab order. No window is started
// and nothing is written, so the tests share no state beyond the constant slot list and can run in
// any order.
std::string picture_path(const std::string& asset)
{
    return (zuv::testing::source_tree() / "assets" / "pictures" / asset).string();
}

// The default value is the failure result: ok is false and both sizes are zero. Callers assert ok
// before they compare sizes, so a missing file is reported as such and not as a wrong size.
struct PngSize {
    bool ok = false;
    unsigned width = 0, height = 0;
};

// Width and height from the IHDR chunk, which a PNG file must begin with.
PngSize png_size(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // 24 bytes cover the 8-byte signature, the 4-byte chunk length, the 4-byte chunk type, and the
    // width and height of 4 bytes each. A shorter or absent file fails the read and gives the
    // failure result.
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h))
        return {};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The chunk type lies at bytes 12 to 15. The length in bytes 8 to 11 is skipped.
    if (!std::equal(signature, signature + 8, h) || std::string(h + 12, h + 16) != "IHDR")
        return {};
    // PNG stores numbers with the high byte first, so the bytes 0, 0, 0, 32 give 32. The casts to
    // unsigned keep a high byte of 0x80 or more from being shifted into the sign bit of an int.
    auto be32 = [&](int at) {
        return unsigned(h[at]) << 24 | unsigned(h[at + 1]) << 16 | unsigned(h[at + 2]) << 8 | h[at + 3];
    };
    return {true, be32(16), be32(20)};
}

// A row matches on name and index together. The default of -1 finds controls that carry no array
// index, while the Picture2 elements need their own number. The result points into the table, or
// is nullptr when no row matches.
const ControlSpec* spec_of(std::span<const ControlSpec> table, const std::string& name, int index = -1)
{
    for (const ControlSpec& s : table)
        if (s.name == name && s.index == index)
            return &s;
    return nullptr;
}

// The index is ignored here, so for an array this gives its first element. A missing name gives
// -1, which would compare as lower than a real position, so check with spec_of first.
int position_of(std::span<const ControlSpec> table, const std::string& name)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return int(i);
    return -1;
}

TEST(ControlTables, BuildIntoFormsWithUniqueNames)
{
    for (auto table : {zuv::form1_control_table(), zuv::form4_control_table()}) {
        std::set<std::pair<std::string, int>> seen;
        // The key is the pair of name and index, because the elements of a control array share one
        // name: Picture2 with index 0 and Picture2 with index 1 may both appear.
        for (const ControlSpec& s : table)
            EXPECT_TRUE(seen.insert({s.name, s.index}).second)
                << "twice: " << s.name << "(" << s.index << ")";
        zuv::ui::Form form("Test");
        form.create_controls(table);  // aborts when a container comes after its child
        EXPECT_EQ(form.controls().size(), table.size());
    }
    // The forms built in the loop are gone by now, so the main window's table is built once more
    // to look at the finished controls.
    zuv::ui::Form form1("Form1");
    form1.create_controls(zuv::form1_control_table());
    for (int i = 0; i < 4; ++i) {
        zuv::ui::Control* p = form1.find("Picture2", i);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_FALSE(p->visible());
        // Only element 0 sits inside Picture1. The other three must have no container, which the
        // expression turns into an empty name.
        EXPECT_EQ(p->container() ? p->container()->name() : "", i == 0 ? "Picture1" : "");
    }
}

// Slot i: variant-A, B, C icons and letter label. Icons of a slot share one place, and the
// creation order puts B over A and C over both.
struct Slot {
    const char* a;
    const char* b;
    const char* c;
    const char* label;
    int icon_left, label_left;
};

// Icons of the first ten slots are 720 apart and each label lies 480 to the right of its icon:
// slot 1 has 480 + 720 = 1200 and 1200 + 480 = 1680. The last slot stands 60 further out, at 7740
// where the step would give 7680, and its control names leave the numbering pattern, so neither
// can be computed from the row number.
const Slot kSlots[] = {
    {"Image1", "Image11", "Image21", "Label1", 480, 960},
    {"Image2", "Image12", "Image22", "Label2", 1200, 1680},
    {"Image3", "Image13", "Image23", "Label3", 1920, 2400},
    {"Image4", "Image14", "Image24", "Label4", 2640, 3120},
    {"Image5", "Image15", "Image25", "Label5", 3360, 3840},
    {"Image6", "Image16", "Image26", "Label6", 4080, 4560},
    {"Image7", "Image17", "Image27", "Label7", 4800, 5280},
    {"Image8", "Image18", "Image28", "Label8", 5520, 6000},
    {"Image9", "Image19", "Image29", "Label9", 6240, 6720},
    {"Image10", "Image20", "Image30", "Label10", 6960, 7440},
    {"Image32", "Image33", "Image34", "Label12", 7740, 8220},
};

TEST(Form1Controls, DriveSlotsStackThreeVariantsAtOnePlace)
{
    auto table = zuv::form1_control_table();
    // The bound is the number of rows in kSlots and has to change together with it.
    for (int i = 0; i < 11; ++i) {
        const Slot& slot = kSlots[i];
        SCOPED_TRACE(slot.a);
        const char* pictures[3] = {"drive_a.png", "drive_b.png", "drive_c.png"};
        const char* names[3] = {slot.a, slot.b, slot.c};
        for (int v = 0; v < 3; ++v) {
            const ControlSpec* s = spec_of(table, names[v]);
            ASSERT_NE(s, nullptr) << names[v];
            EXPECT_EQ(s->kind, ControlKind::Image);
            EXPECT_STREQ(s->container, "Picture1");
            EXPECT_EQ(s->left, slot.icon_left);
            EXPECT_EQ(s->top, -60);
            EXPECT_EQ(s->width, 480);
            EXPECT_EQ(s->height, 480);
            EXPECT_STREQ(s->picture, pictures[v]);
            // At the start only variant A shows, and only in the first ten slots. All three icons
            // of the eleventh are hidden, although its label is visible like the others.
            EXPECT_EQ(s->visible, v == 0 && i < 10);
        }
        // Table order is creation order, which decides what covers what. Both positions are real
        // ones, since the loop above has already asserted that the three names exist.
        EXPECT_LT(position_of(table, slot.a), position_of(table, slot.b));
        EXPECT_LT(position_of(table, slot.b), position_of(table, slot.c));
        const ControlSpec* label = spec_of(table, slot.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->left, slot.label_left);
        // The letter follows the row number: row 0 gives "a" and row 10 gives "k".
        EXPECT_EQ(label->caption, std::string(1, char('a' + i)));
        EXPECT_TRUE(label->visible);
    }
}

TEST(Form1Controls, SixDistinctDragIconsAndTheGridStartsWithTheFirst)
{
    auto table = zuv::form1_control_table();
    std::set<std::string> icons;
    for (int i = 0; i < 6; ++i) {
        const ControlSpec* s = spec_of(table, kSlots[i].a);
        ASSERT_NE(s, nullptr);
        EXPECT_STRNE(s->drag_icon, "");
        EXPECT_STRNE(s->drag_icon, s->picture);
        // The set drops duplicates, so a final size of 6 proves that no two of the six slots share
        // a drag icon.
        icons.insert(s->drag_icon);
    }
    EXPECT_EQ(icons.size(), 6u);
    EXPECT_STREQ(spec_of(table, "Image10")->drag_icon, "");
    EXPECT_STREQ(spec_of(table, "Grid1")->drag_icon, spec_of(table, "Image1")->drag_icon);
}

TEST(Form1Controls, GridIsFirstInTheTabOrder)
{
    auto table = zuv::form1_control_table();
    for (const ControlSpec& s : table) {
        // Menu rows are left out of the comparison, and so is the grid itself, which could not be
        // greater than its own index.
        if (s.kind != ControlKind::Menu && std::string(s.name) != "Grid1") {
            EXPECT_GT(s.tab_index, spec_of(table, "Grid1")->tab_index) << s.name;
        }
    }
}

TEST(Form1Controls, EveryPictureIsShippedInTheSizeOfItsRole)
{
    // Cell pictures by index: directory, associated document, other file, program.
    const std::map<int, std::pair<unsigned, unsigned>> cell_sizes = {
        {0, {20, 17}}, {1, {19, 15}}, {2, {20, 17}}, {3, {20, 16}}};
    // The window icon is put in by hand because it is a constant of its own and not a row of the
    // table.
    std::vector<std::pair<std::string, std::pair<unsigned, unsigned>>> wanted = {{zuv::kForm1Icon, {32, 32}}};
    for (const ControlSpec& s : zuv::form1_control_table()) {
        // Picture2 elements have individual sizes. The at() call throws for an index outside 0 to
        // 3, so a further element fails the test until its size is added to the map. For other
        // controls an empty picture name means there is nothing to check.
        if (std::string(s.name) == "Picture2")
            wanted.push_back({s.picture, cell_sizes.at(s.index)});
        else if (*s.picture)
            wanted.push_back({s.picture, {32, 32}});
        // This is a separate check and not an else branch, since one control can name both a
        // picture and a drag icon.
        if (*s.drag_icon)
            wanted.push_back({s.drag_icon, {32, 32}});
    }
    for (const auto& [asset, size] : wanted) {
        PngSize got = png_size(picture_path(asset));
        ASSERT_TRUE(got.ok) << asset << " is missing or not a PNG";
        EXPECT_EQ(got.width, size.first) << asset;
        EXPECT_EQ(got.height, size.second) << asset;
    }
    for (const char* about : {"about1.png", "about2.png"}) {
        PngSize got = png_size(picture_path(about));
        ASSERT_TRUE(got.ok) << about;
        EXPECT_EQ(got.width, 32u);
        EXPECT_EQ(got.height, 32u);
    }
}

TEST(Form1Controls, AccessKeysAreUniqueWithinEachMenu)
{
    // Keys are grouped by the name of the containing menu, so one letter may serve in two
    // different menus. The empty name stands for the menu bar.
    std::map<std::string, std::set<char>> keys_by_parent;
    int entries = 0;
    for (const ControlSpec& s : zuv::form1_control_table()) {
        if (s.kind != ControlKind::Menu)
            continue;
        // Separators are counted here, before they are skipped for the key check, so the total of
        // 21 includes them.
        ++entries;
        char key = zuv::ui::access_key(s.caption);
        if (std::string(s.caption) == "-")
            continue;
        EXPECT_NE(key, 0) << s.name;
        EXPECT_TRUE(keys_by_parent[s.container].insert(key).second)
            << s.name << " repeats " << key << " in " << (*s.container ? s.container : "the menu bar");
    }
    EXPECT_EQ(entries, 21);
}

TEST(Form4Controls, TabOrderRunsFromThePatternBoxWithoutGaps)
{
    auto table = zuv::form4_control_table();
    // One place is reserved per control. If every index is below the table size and no place is
    // taken twice, all places are filled and there is no gap.
    std::vector<std::string> by_tab(table.size());
    for (const ControlSpec& s : table) {
        // The cast turns a negative index into a huge number, so this one check refuses both ends
        // before the vector is indexed.
        ASSERT_LT(size_t(s.tab_index), by_tab.size()) << s.name;
        EXPECT_TRUE(by_tab[s.tab_index].empty()) << s.name;
        by_tab[s.tab_index] = s.name;
    }
    EXPECT_EQ(by_tab.front(), "Text1");
    EXPECT_TRUE(spec_of(table, "Command1")->is_default);
    EXPECT_TRUE(spec_of(table, "Command2")->is_cancel);
}

}  // namespace
