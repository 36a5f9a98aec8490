// The search window's controls: the drive boxes from DList, the search/stop button and its
// captions, Enter in the pattern box, the red box of the drive being walked, the closing
// beep, and stopping a search.
#include <algorithm>

#include "search/search_window.h"
#include "search_fixture.h"

namespace zuv::testing {
namespace {

struct DriveBoxCase {
    const char* name;
    const char* dlist;
    const char* captions;  // of the visible boxes
    const char* checked;   // "1" or "0" per visible box
};

class DriveBoxes : public SearchTest, public ::testing::WithParamInterface<DriveBoxCase> {};

// A capital letter gives a checked box only up to P: "PQz" shows p, q and z with Q cleared like
// the small z, hence "100". An empty list leaves eight boxes visible and checked, and letters past
// the eighth get no box.
TEST_P(DriveBoxes, FollowDList)
{
    const DriveBoxCase& c = GetParam();
    Form7& w = open_window(c.dlist);
    std::string captions, checked;
    for (int i = 0; i < 8; ++i) {
        if (!w.Check2[i].visible())
            continue;
        captions += w.Check2[i].caption();
        checked += w.Check2[i].checked() ? '1' : '0';
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(w.Text1.text(), "*.*");
    EXPECT_EQ(w.caption(), "HUNT");
}

INSTANTIATE_TEST_SUITE_P(SearchWindow, DriveBoxes,
                         ::testing::Values(DriveBoxCase{"TwoCheckedTwoCleared", "CDef", "cdef", "1100"},
                                           DriveBoxCase{"EmptyKeepsTheStoredBoxes", "", "abcdefgh",
                                                        "11111111"},
                                           DriveBoxCase{"EightAtMost", "ABCDEFGHIJ", "abcdefgh", "11111111"},
                                           DriveBoxCase{"ClearedFromQOn", "PQz", "pqz", "100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, HiddenDriveBoxesAreNeverSearched)
{
    touch('C', "A.TXT");
    touch('E', "E.TXT");
    Form7& w = open_window("C");
    w.Check2[4].set_caption("e");  // a hidden box, even captioned and checked
    search("*.TXT");
    EXPECT_EQ(results(), std::vector<std::string>{"c:\\A.TXT"});
}

TEST_F(SearchTest, TheSearchButtonWalksAndComesBackWithABeep)
{
    touch('C', "A.TXT");
    Form7& w = open_window("CD");
    // Enabled by hand first, so that finding them disabled during the walk can only be the
    // search's doing.
    w.Command2.set_enabled(true);
    w.Command3.set_enabled(true);
    w.Command4.set_enabled(true);
    std::string caption_during;
    // Starts at the failing value, so the test also fails if the callback never runs.
    bool actions_enabled_during = true;
    at_events(1, [&] {
        caption_during = w.Command1[0].caption();
        actions_enabled_during = w.Command2.enabled() || w.Command3.enabled() || w.Command4.enabled();
    });
    m_services.log().clear();
    search("*.TXT");
    EXPECT_EQ(caption_during, "中止(&Q)");
    EXPECT_FALSE(actions_enabled_during);
    EXPECT_EQ(w.Command1[0].caption(), "検索(&F)");
    EXPECT_EQ(count_events("beep"), 1);
    EXPECT_EQ(results(), std::vector<std::string>{"c:\\A.TXT"});
}

TEST_F(SearchTest, EnterInThePatternBoxSearchesAndKeepsTheActionButtons)
{
    touch('C', "A.TXT");
    Form7& w = open_window("C");
    // A search begun with the button disables this one; begun with Enter, it stays enabled.
    w.Command2.set_enabled(true);
    w.Text1.set_text("*.TXT");
    std::string caption_during;
    bool delete_enabled_during = false;
    at_events(1, [&] {
        caption_during = w.Command1[0].caption();
        delete_enabled_during = w.Command2.enabled();
    });
    int key = 13;
    w.Text1.fire_key_press(key);
    EXPECT_EQ(caption_during, "中止(&Q)");
    EXPECT_TRUE(delete_enabled_during);
    EXPECT_EQ(w.focused(), &w.Command1[0]);
    EXPECT_EQ(results(), std::vector<std::string>{"c:\\A.TXT"});
    EXPECT_EQ(w.Command1[0].caption(), "検索(&F)");
}

TEST_F(SearchTest, EnterDuringASearchStartsNoSecondOne)
{
    touch('C', "A.TXT");
    touch('C', "SUB/B.TXT");
    Form7& w = open_window("C");
    at_events(1, [&] {
        int key = 13;
        w.Text1.fire_key_press(key);
    });
    m_services.log().clear();
    search("*.TXT");
    EXPECT_EQ(results(), (std::vector<std::string>{"c:\\A.TXT", "c:\\SUB\\B.TXT"}));
    // A nested search would end with a beep of its own, so the count tells one walk from two.
    EXPECT_EQ(count_events("beep"), 1);
}

TEST_F(SearchTest, AnEmptyPatternClearsTheListAndBeepsWithoutWalking)
{
    touch('C', "A.TXT");
    Form7& w = open_window("C");
    w.List1.add_item("c:\\OLD.TXT");
    m_services.log().clear();
    search("");
    EXPECT_EQ(w.List1.list_count(), 0);
    // The walk lets events through as it goes from directory to directory, so zero calls mean that
    // it entered none.
    EXPECT_EQ(m_ui.do_events_calls(), 0);
    EXPECT_EQ(count_events("beep"), 1);
    EXPECT_EQ(w.Command1[0].caption(), "検索(&F)");
}

TEST_F(SearchTest, TheDriveBeingWalkedIsRedAndComesBackAfterwards)
{
    touch('C', "A.TXT");
    touch('D', "B.TXT");
    Form7& w = open_window("CD");
    std::vector<ui::Color> c_during, d_during;
    at_events(1, [&] { c_during = {w.Check2[0].back_color(), w.Check2[1].back_color()}; });
    // Both drives hold nothing but a root directory, so the first round of events falls on C and
    // the second on D. A subdirectory on C would shift the second round.
    at_events(2, [&] { d_during = {w.Check2[0].back_color(), w.Check2[1].back_color()}; });
    search("*.TXT");
    const ui::Color red{255, 0, 0}, window_colour{255, 255, 255};
    EXPECT_EQ(c_during, (std::vector<ui::Color>{red, window_colour}));
    EXPECT_EQ(d_during, (std::vector<ui::Color>{window_colour, red}));
    EXPECT_EQ(w.Check2[0].back_color(), window_colour);
    EXPECT_EQ(w.Check2[1].back_color(), window_colour);
}

TEST_F(SearchTest, StopDuringDriveCStillListsTheRootsOfTheLaterDrives)
{
    touch('C', "ROOT.TXT");
    touch('C', "DEEP/C.TXT");
    touch('D', "D.TXT");
    touch('D', "SUB/D2.TXT");
    touch('F', "F.TXT");
    Form7& w = open_window("CDeF");
    std::vector<std::string> captions;
    at_events(1, [&] {
        w.Command1[0].user_click();  // 中止
        captions.push_back(w.Command1[0].caption());
        w.Command1[0].user_click();  // a click on 了解！ does nothing
        captions.push_back(w.Command1[0].caption());
    });
    search("*.TXT");
    EXPECT_EQ(captions, (std::vector<std::string>{"了解！", "了解！"}));
    EXPECT_EQ(results(), (std::vector<std::string>{"c:\\ROOT.TXT", "d:\\D.TXT", "f:\\F.TXT"}));
    EXPECT_EQ(w.Command1[0].caption(), "検索(&F)");
}

TEST_F(SearchTest, StopInALongDirectoryEndsItsListingAtOnce)
{
    // Events are let through every few hundred entries, so a stop comes through inside
    // the directory; the rest of it is not listed, the root of the next drive is.
    for (int i = 0; i < 2000; ++i)
        touch('C', "MANY/F" + std::to_string(i) + ".TXT");
    touch('D', "D.TXT");
    Form7& w = open_window("CD");
    at_events(3, [&] { w.Command1[0].user_click(); });  // c:\, c:\MANY\, then inside it
    search("*.TXT");
    const std::vector<std::string> found = results();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back(), "d:\\D.TXT");
    EXPECT_LT(found.size(), 1000u);
    EXPECT_GE(found.size(), 2u);
}

TEST_F(SearchTest, ClosingTheWindowDuringASearchStopsTheWalk)
{
    touch('C', "A.TXT");
    touch('C', "SUB/B.TXT");
    Form7& w = open_window("C");
    at_events(1, [&] { w.Command1[1].user_click(); });
    search("*.TXT");
    // The form is unloaded by now, so the checks go through form7 and results() and no longer
    // through w.
    EXPECT_FALSE(form7.loaded());
    EXPECT_EQ(results(), std::vector<std::string>{"c:\\A.TXT"});
}

TEST_F(SearchTest, OpenSearchWindowShowsItModallyFromItsLoadStep)
{
    settings().DList = "C";
    start_main(drive('C'));
    int visible_boxes = -1;
    m_ui.on_modal("Form7", [&](ui::Form& f) {
        auto& w = static_cast<Form7&>(f);
        visible_boxes = int(
            std::count_if(w.Check2.begin(), w.Check2.end(), [](ui::CheckBox* b) { return b->visible(); }));
        w.Command1[1].user_click();
    });
    OpenSearchWindow();
    EXPECT_EQ(visible_boxes, 1);
    EXPECT_FALSE(form7.loaded());
}

}  // namespace
}  // namespace zuv::testing
