// The control kinds: text box typing and selection, check boxes, list boxes in both
// selection modes, menus and access keys, control arrays, stacking order, drag and drop
// and the notifications the renderer relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_form.h"

namespace zuv::ui::test {
namespace {

// Drives a sample form's controls through two kinds of call: the setters that program code uses,
// and the user_ methods that stand for typing, clicks and menu choices. Handlers set by the tests
// record what ran, while CountingObserver collects the change notices, so a test can tell a real
// change from a repeated value. The fixture registers the observer before each test and takes it
// off afterwards. Tests outside the fixture make their own form, either for typing cases run from
// a table or to end the form's life at a chosen point.
class CountingObserver : public FormObserver {
public:
    void form_changed(Form&, Property) override {}
    void control_changed(Control& c, Property p) override { seen.push_back({&c, p}); }
    // Counts one pair of control and property. The comparison adds 1 or 0, so notices about other
    // controls or properties do not disturb a test's number.
    int count(const Control& c, Property p) const
    {
        int n = 0;
        for (const auto& [control, prop] : seen)
            n += (control == &c && prop == p);
        return n;
    }
    // Holds plain pointers to controls of the form, in order of arrival. They are compared and not
    // owned.
    std::vector<std::pair<Control*, Property>> seen;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { f.add_observer(&observer); }
    // The observer is declared after the form and so is destroyed before it. Taking it off here
    // keeps the form from holding a pointer to an observer that is gone.
    void TearDown() override { f.remove_observer(&observer); }
    SampleForm f;
    CountingObserver observer;
};

TEST_F(ControlsTest, PropertySettersTellObserversOnlyOfRealChanges)
{
    f.Label1.set_caption("b");
    f.Label1.set_caption("b");
    f.Label1.move(960, 60);  // unchanged
    // This is the one real move. The label already stood at 960, 60, so the move before it must
    // not be reported and the Geometry count ends at 1.
    f.Label1.set_left(1000);
    f.Label1.set_fore_color({0, 0, 255});
    f.Label1.set_font_size(13.5);
    f.Label1.set_font_size(13.5);
    EXPECT_EQ(observer.count(f.Label1, Property::Caption), 1);
    EXPECT_EQ(observer.count(f.Label1, Property::Geometry), 1);
    EXPECT_EQ(observer.count(f.Label1, Property::ForeColor), 1);
    EXPECT_EQ(observer.count(f.Label1, Property::Font), 1);
    EXPECT_EQ(f.Label1.font(), (Font{"ＭＳ ゴシック", 13.5, true}));
}

// Shown again, a control is hidden and shown once each, so that the renderer paints it
// anew; a hidden one ends shown.
TEST_F(ControlsTest, ShowAgainHidesAndShowsTheControl)
{
    f.Label1.show_again();
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(observer.count(f.Label1, Property::Visible), 2);
    f.Label1.set_visible(false);
    f.Label1.show_again();
    EXPECT_TRUE(f.Label1.visible());
    // The first call gave two notices, hide and show. Hiding by hand adds a third, and showing a
    // hidden control again adds just one more.
    EXPECT_EQ(observer.count(f.Label1, Property::Visible), 4);
}

TEST_F(ControlsTest, TextBoxChangeRunsForEveryNewTextByCodeOrUser)
{
    std::vector<std::string> changes;
    f.Text1.on_change = [&] { changes.push_back(f.Text1.text()); };
    f.Text1.set_text("*.TXT");
    f.Text1.set_text("*.TXT");
    // A text set by code leaves the caret at the start, so it is moved behind the five characters
    // before typing.
    f.Text1.set_sel_start(5);
    f.Text1.user_type(";*.DOC");
    EXPECT_EQ(f.Text1.text(), "*.TXT;*.DOC");
    // One change comes from the first set_text and six from the characters of ";*.DOC". Setting
    // the same text a second time adds none.
    EXPECT_EQ(changes.size(), 7u);
    EXPECT_EQ(changes.front(), "*.TXT");
    EXPECT_EQ(changes.back(), "*.TXT;*.DOC");
}

TEST_F(ControlsTest, TextBoxSelectionCountsCharactersNotBytes)
{
    f.Text1.set_text("ﾌｧｲﾙ名.TXT");
    // Four half-width characters, one kanji and ".TXT" make 9 characters, although the UTF-8 text
    // is 19 bytes long.
    EXPECT_EQ(f.Text1.length(), 9);
    // The got-focus handler of the dialogs selects the whole text.
    f.Text1.on_got_focus = [&] {
        // The start has to be set before the length, because a new start empties the selection.
        f.Text1.set_sel_start(0);
        f.Text1.set_sel_length(f.Text1.length());
    };
    f.Text1.set_focus();
    EXPECT_TRUE(f.Text1.has_focus());
    EXPECT_EQ(f.focused(), &f.Text1);
    EXPECT_EQ(f.Text1.selected_text(), "ﾌｧｲﾙ名.TXT");
    f.Text1.set_sel_start(4);
    EXPECT_EQ(f.Text1.sel_length(), 0) << "a new start empties the selection";
    f.Text1.set_sel_length(100);
    // From position 4 there are 5 of the 9 characters left, so a length of 100 is cut to 5. A
    // start past the end is cut to the text length in the same way.
    EXPECT_EQ(f.Text1.sel_length(), 5);
    EXPECT_EQ(f.Text1.selected_text(), "名.TXT");
    f.Text1.set_sel_start(50);
    EXPECT_EQ(f.Text1.sel_start(), 9);
    // Typing replaces the selection.
    f.Text1.set_sel_start(0);
    f.Text1.set_sel_length(4);
    // The one typed character replaces the four selected ones, and the caret ends behind it, at 1.
    f.Text1.user_type("新");
    EXPECT_EQ(f.Text1.text(), "新名.TXT");
    EXPECT_EQ(f.Text1.sel_start(), 1);
}

struct TypingCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // 0 means no limit. Other values count characters, so three kanji fit into a length of 3.
    int max_length;
    const char* start_text;
    const char* typed;
    const char* expected;
};

class TextBoxTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TextBoxTyping, TypedTextEndsAsExpected)
{
    const TypingCase& c = GetParam();
    SampleForm f;
    f.Text1.set_max_length(c.max_length);
    f.Text1.set_text(c.start_text);
    // Puts the caret at the end, so that typed characters are appended and a backspace has
    // something in front of it to remove.
    f.Text1.set_sel_start(f.Text1.length());
    f.Text1.user_type(c.typed);
    EXPECT_EQ(f.Text1.text(), c.expected);
}

// In the backspace case "FOO.TXT" loses two characters, becomes "FOO.T" and gets "XT" typed back.
// An unchanged result therefore shows that both removals and both insertions worked.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxTyping,
    ::testing::Values(TypingCase{"twelve_characters_fit", 12, "", "ABCDEFGH.TXT", "ABCDEFGH.TXT"},
                      TypingCase{"a_thirteenth_cannot_be_typed", 12, "", "ABCDEFGHI.TXT", "ABCDEFGHI.TX"},
                      TypingCase{"double_byte_characters_count_one", 3, "", "日本語です", "日本語"},
                      TypingCase{"no_limit", 0, "", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
                      TypingCase{"backspace_removes_before_the_caret", 0, "FOO.TXT", "\b\bXT", "FOO.TXT"},
                      TypingCase{"enter_escape_and_tab_are_not_text", 0, "A", "\r\x1b\tB", "AB"},
                      TypingCase{"backspace_in_empty_box", 0, "", "\b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, TextBoxKeyPressMayReplaceOrDropTheCharacter)
{
    std::vector<int> keys;
    // The handler gets the key by reference: a changed value is what goes into the text, and 0
    // drops the character. The key is recorded before it is changed, so the list shows what was
    // typed.
    f.Text1.on_key_press = [&](int& key) {
        keys.push_back(key);
        if (key >= 'a' && key <= 'z')
            key -= 32;
        if (key == '?')
            key = 0;
    };
    f.Text1.set_text("");
    f.Text1.user_type("a?b\r");
    EXPECT_EQ(f.Text1.text(), "AB");
    // The Enter key reaches the handler as 13 even though it adds nothing to the text.
    EXPECT_EQ(keys, (std::vector<int>{'a', '?', 'b', 13}));
}

TEST_F(ControlsTest, TextBoxPasteIsCutToTheMaximumLengthAndKeepsTheCaret)
{
    int changes = 0;
    f.Text1.on_change = [&] { ++changes; };
    f.Text1.set_max_length(4);
    f.Text1.user_set_text("ABCDEF", 4);
    EXPECT_EQ(f.Text1.text(), "ABCD");
    EXPECT_EQ(f.Text1.sel_start(), 4);
    f.Text1.set_sel_start(2);
    // Without a caret argument the caret stays where it is, here between B and the removed C.
    f.Text1.user_set_text("ABD");  // the Delete key at the caret
    EXPECT_EQ(f.Text1.sel_start(), 2);
    f.Text1.user_set_text("ABD");
    // The cut paste and the deletion are the two changes. Reporting the same text once more does
    // not run the handler.
    EXPECT_EQ(changes, 2);
    f.Text1.set_text("ABCDEF");
    EXPECT_EQ(f.Text1.text(), "ABCDEF") << "code is not limited";
    EXPECT_EQ(f.Text1.sel_start(), 0) << "a text set by code puts the caret at the start";
}

TEST_F(ControlsTest, CheckBoxValueChangesRunTheClickHandler)
{
    CheckBox& box = f.Check2[0];
    int clicks = 0;
    box.on_click = [&] { ++clicks; };
    box.set_value(1);
    box.set_value(1);
    EXPECT_EQ(clicks, 1);
    box.user_click();
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
    box.set_enabled(false);
    box.user_click();
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
    box.set_value(7);
    // Any value other than 0 and 1 must not be stored as it is: 7 becomes 1.
    EXPECT_EQ(box.value(), 1);
    // The three real changes are 0 to 1, 1 to 0 by the click, and 0 to 1 again. The repeated value
    // and the click on the disabled box give no notice.
    EXPECT_EQ(observer.count(box, Property::Value), 3);
}

TEST_F(ControlsTest, ControlArrayHandsTheIndexToTheOneHandler)
{
    std::vector<int> clicked;
    f.Check2.on_click([&](int i) { clicked.push_back(i); });
    f.Check2[2].user_click();
    // Setting the value by code runs the shared handler as well, with the index of the box that
    // changed.
    f.Check2[0].set_value(1);
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
    EXPECT_EQ(f.Check2.size(), 3);
    std::string captions;
    f.Check2.for_each([&](CheckBox& c) { captions += c.caption(); });
    EXPECT_EQ(captions, "abc");
    int n = 0;
    for (CheckBox* c : f.Check2)
        n += c->index();
    // The indexes 0, 1 and 2 add up to 3, so the loop has visited each box.
    EXPECT_EQ(n, 3);
}

TEST_F(ControlsTest, ControlArrayMembersAreOrderedByIndexWhateverTheTableOrder)
{
    static const ControlSpec table[] = {
        {.name = "Command1", .kind = ControlKind::CommandButton, .index = 1, .caption = "終了(&E)"},
        {.name = "Command1", .kind = ControlKind::CommandButton, .index = 0, .caption = "検索(&F)"},
    };
    Form f("Form7", table);
    ControlArray<CommandButton> Command1{f, "Command1"};
    EXPECT_EQ(Command1[0].caption(), "検索(&F)");
    EXPECT_EQ((*Command1.begin())->index(), 0);
    std::vector<std::string> dropped;
    // The index handed over is that of the button dropped on. The source has the same name here,
    // so the 1 in the expected text is what tells the two apart.
    Command1.on_drag_drop([&](int i, Control& source, int x, int y) {
        dropped.push_back(std::to_string(i) + " " + source.name() + " " + std::to_string(x) + "," +
                          std::to_string(y));
    });
    Command1[0].drag_begin();
    Command1[1].fire_drag_drop(Command1[0], 30, 45);
    EXPECT_EQ(dropped, (std::vector<std::string>{"1 Command1 30,45"}));
}

TEST_F(ControlsTest, ListBoxSingleSelectionFollowsTheListIndex)
{
    ListBox& list = f.List1;
    int clicks = 0;
    list.on_click = [&] { ++clicks; };
    for (const char* s : {"A", "B", "C"})
        list.add_item(s);
    EXPECT_EQ(list.list_index(), -1);
    list.set_list_index(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.selected(1));
    // With single selection, selecting an entry also moves the list index and takes the selection
    // away from entry 1.
    list.set_selected(2, true);
    EXPECT_EQ(list.list_index(), 2);
    EXPECT_EQ(list.selected_indexes(), (std::vector<int>{2}));
    // Inserting in front shifts the highlighted "C" from 2 to 3, and the index has to follow it.
    list.add_item("first", 0);
    EXPECT_EQ(list.list_index(), 3) << "the highlighted entry stays the same entry";
    EXPECT_EQ(list.list(3), "C");
    list.remove_item(3);
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(list.selected_count(), 0);
    // Three entries are left after the removal, so an index of 99 is cut to the last one, 2.
    // Reading an entry out of range gives an empty string.
    list.set_list_index(99);
    EXPECT_EQ(list.list_index(), 2);
    EXPECT_EQ(list.list(99), "");
}

TEST_F(ControlsTest, ListBoxExtendedSelectionByClicks)
{
    ListBox& list = f.List1;
    list.set_multi_select(MultiSelect::Extended);
    for (const char* s : {"C:\\A", "C:\\B", "C:\\C", "C:\\D", "C:\\E"})
        list.add_item(s);
    int clicks = 0;
    list.on_click = [&] { ++clicks; };
    list.user_click(1);
    // The plain click on 1 sets the start of the range, and the Shift click selects everything
    // from there to 3.
    list.user_click(3, kShiftMask);
    EXPECT_EQ(list.selected_indexes(), (std::vector<int>{1, 2, 3}));
    list.user_click(2, 2);  // Ctrl toggles one entry
    list.user_click(4, 2);
    // The Ctrl click on 2 takes it out of the range, and the one on 4 adds it without losing 1 and
    // 3.
    EXPECT_EQ(list.selected_indexes(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.list_index(), 4);
    EXPECT_EQ(clicks, 4);
    // Removing the selected entries from the end keeps the others.
    std::vector<int> chosen = list.selected_indexes();
    // Goes from the highest index down, because removing an entry shifts those behind it. Taking
    // out 4, 3 and 1 leaves "A" and "C"; in rising order the later indexes would point at the
    // wrong entries.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
        list.remove_item(*it);
    EXPECT_EQ(list.list_count(), 2);
    EXPECT_EQ(list.list(0), "C:\\A");
    EXPECT_EQ(list.list(1), "C:\\C");
    EXPECT_EQ(list.selected_count(), 0);
    list.user_click(0);
    list.user_click(1, kShiftMask);
    EXPECT_EQ(list.selected_count(), 2);
    list.clear();
    EXPECT_EQ(list.list_count(), 0);
    EXPECT_EQ(list.list_index(), -1);
}

TEST_F(ControlsTest, ListBoxDoubleClickIsAClickOnTheEntryThenTheDoubleClick)
{
    ListBox& list = f.List1;
    list.set_multi_select(MultiSelect::Extended);
    for (const char* s : {"A", "B", "C"})
        list.add_item(s);
    list.user_click(0);
    list.user_click(2, 2);
    std::vector<std::string> events;
    list.on_click = [&] { events.push_back("click " + std::to_string(list.selected_count())); };
    list.on_dbl_click = [&] { events.push_back("dbl " + std::to_string(list.list_index())); };
    // Entries 0 and 2 were selected before. The click that belongs to the double-click selects
    // entry 1 alone, so its handler sees a count of 1 before the double-click handler runs.
    list.user_dbl_click(1);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "dbl 1"}));
    // After the press the renderer has reported, the double-click adds no second click.
    events.clear();
    list.user_click(2);
    list.user_dbl_click(2);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "dbl 2"}));
}

TEST_F(ControlsTest, ListBoxTellsObserversWhatChanged)
{
    f.List1.add_item("A");
    EXPECT_EQ(f.List1.last_change().kind, ListChange::Inserted);
    f.List1.add_item("B", 0);
    EXPECT_EQ(f.List1.last_change().index, 0);
    f.List1.remove_item(1);
    EXPECT_EQ(f.List1.last_change().kind, ListChange::Removed);
    EXPECT_EQ(f.List1.last_change().index, 1);
    f.List1.remove_item(5);
    f.List1.clear();
    EXPECT_EQ(f.List1.last_change().kind, ListChange::Reset);
    // Two insertions, one removal and the clearing give four notices. Removing entry 5, which does
    // not exist, gives none.
    EXPECT_EQ(observer.count(f.List1, Property::List), 4);
}

TEST_F(ControlsTest, AccessKeysOfCaptions)
{
    struct Case {
        const char* caption;
        char key;
        const char* shown;
    };
    // A doubled "&" stands for one visible sign and gives no key, so "&&&X" is a shown "&"
    // followed by the key X. The key is reported as a capital, and a single "&" at the end is
    // dropped.
    for (const Case& c :
         {Case{"ﾌｧｲﾙ(&F)", 'F', "ﾌｧｲﾙ(F)"}, Case{"ZUVについて(&a)", 'A', "ZUVについて(a)"},
          Case{"R&&D", 0, "R&D"}, Case{"&&&X", 'X', "&X"}, Case{"OK", 0, "OK"}, Case{"end&", 0, "end"}}) {
        EXPECT_EQ(access_key(c.caption), c.key) << c.caption;
        EXPECT_EQ(strip_access_key(c.caption), c.shown) << c.caption;
    }
}

TEST_F(ControlsTest, MenuEntriesActOnlyWhenTheyAndTheirMenuAreEnabled)
{
    int copies = 0;
    f.mnFCopy.on_click = [&] { ++copies; };
    f.x.on_click = [&] { ++copies; };
    EXPECT_TRUE(f.mnFCopy.user_choose());
    EXPECT_FALSE(f.x.user_choose()) << "a separator is never chosen";
    // Disabling the menu has to stop its entries too, although mnFCopy itself is still enabled.
    f.mnFile.set_enabled(false);
    EXPECT_FALSE(f.mnFCopy.user_choose());
    f.mnFile.set_enabled(true);
    f.mnFCopy.set_visible(false);
    EXPECT_FALSE(f.mnFCopy.user_choose());
    // Just the first choice ran a handler. The separator, the entry of a disabled menu and the
    // hidden entry were refused.
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(f.mnFile.in_menu_bar());
    EXPECT_TRUE(f.mnFile.is_drop_down());
    EXPECT_FALSE(f.mnFCopy.in_menu_bar());
    EXPECT_EQ(f.mnFCopy.parent_menu(), &f.mnFile);
    EXPECT_TRUE(f.x.is_separator());
    f.mnFCopy.set_checked(true);
    EXPECT_EQ(observer.count(f.mnFCopy, Property::Value), 1);
}

TEST_F(ControlsTest, ZOrderAmongSiblings)
{
    // Image1 and Image2 stack at one place in Picture1; Image2 starts in front.
    f.Image1.bring_to_front();
    EXPECT_GT(f.Image1.z_order(), f.Image2.z_order());
    // Compared with Label1 as well, so the order holds for siblings of other kinds and not just
    // between the two images.
    EXPECT_GT(f.Image1.z_order(), f.Label1.z_order());
    f.Image1.bring_to_front();
    EXPECT_EQ(observer.count(f.Image1, Property::ZOrder), 1) << "already in front";
    f.Image1.send_to_back();
    EXPECT_LT(f.Image1.z_order(), f.Image2.z_order());
    EXPECT_LT(f.Image1.z_order(), f.Label1.z_order());
    f.Image2.send_to_back();
    EXPECT_LT(f.Image2.z_order(), f.Image1.z_order());
    // One notice for going to the front and one for going to the back. Image2 moving behind it
    // changes the order without a further notice for Image1.
    EXPECT_EQ(observer.count(f.Image1, Property::ZOrder), 2);
}

TEST_F(ControlsTest, DragAndDropBetweenControls)
{
    std::vector<std::string> drops;
    f.Image2.on_drag_drop = [&](Control& source, int x, int y) {
        EXPECT_FALSE(source.dragging()) << "the drag has ended when the drop runs";
        drops.push_back(source.name() + " " + std::to_string(x) + " " + std::to_string(y));
    };
    f.Grid1.drag_begin();
    EXPECT_TRUE(f.Grid1.dragging());
    EXPECT_EQ(Control::drag_source(), &f.Grid1);
    f.Image1.drag_begin();  // one drag at a time: the new one replaces it
    EXPECT_FALSE(f.Grid1.dragging());
    // The two notices are the start of Grid1's drag and its end when Image1 took over, so a
    // renderer can put Grid1 back to normal.
    EXPECT_EQ(observer.count(f.Grid1, Property::Drag), 2);
    f.Image2.fire_drag_drop(f.Image1, 120, 240);
    EXPECT_EQ(drops, (std::vector<std::string>{"Image1 120 240"}));
    EXPECT_EQ(Control::drag_source(), nullptr);

    f.Grid1.drag_begin();
    // Image1 is not being dragged at this point. Its cancel must not end the drag of another
    // control.
    f.Image1.drag_cancel();  // not the source: nothing
    EXPECT_TRUE(f.Grid1.dragging());
    f.Grid1.drag_cancel();
    EXPECT_EQ(Control::drag_source(), nullptr);
    f.Label1.fire_drag_drop(f.Grid1, 0, 0);  // no handler: nothing happens
    EXPECT_EQ(drops.size(), 1u);
}

TEST(ControlLifetime, ADestroyedDragSourceEndsTheDrag)
{
    {
        // The inner block destroys the form while the drag is still on. The drag source is shared
        // by all controls, so it would otherwise keep pointing at a control that no longer exists.
        SampleForm f;
        f.Image1.drag_begin();
    }
    EXPECT_EQ(Control::drag_source(), nullptr);
}

TEST_F(ControlsTest, UnloadEndsADragFromTheForm)
{
    f.load();
    f.Image1.drag_begin();
    // The form object lives on after unloading, so here the drag must be ended by unload and not
    // by a destructor.
    f.unload();
    EXPECT_EQ(Control::drag_source(), nullptr);
}

TEST_F(ControlsTest, CommandButtonPressNeedsAnEnabledVisibleButton)
{
    int presses = 0;
    f.Command1.on_click = [&] { ++presses; };
    f.Command1.user_click();
    f.Command1.set_enabled(false);
    f.Command1.user_click();
    f.Command1.set_enabled(true);
    f.Command1.set_visible(false);
    f.Command1.user_click();
    // Of the three clicks only the first meets a button that is both enabled and visible. Enabling
    // it again before hiding it tests the two conditions one at a time.
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace zuv::ui::test
