// The list kinds on screen: the list box with extended selection, and the drive,
// directory and file lists over a temporary drive map, each showing the model's entries
// and handing clicks to it.
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/temp_drives.h"
#include "tests/ui_qt/qt_fixture.h"
#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"

namespace zuv::ui::qt {
namespace {

using testing::QtTest;
using testing::send_mouse;

// Clicks and changes the list controls of one form and checks that the model and its Qt widget
// agree afterwards. The table below describes the controls, ListForm binds a reference to each by
// its name, and the fixture installs two temporary drives before it shows the form. A test then
// sends mouse events or signals to the widget and reads the model, or changes the model and reads
// the widget's rows. The fixture's window pointer links the two sides and is good only while the
// form is loaded.
const ControlSpec kListTable[] = {
    {.name = "List1", .kind = ControlKind::ListBox, .left = 0, .top = 0, .width = 3000, .height = 1500},
    {.name = "Drive1",
     .kind = ControlKind::DriveListBox,
     .left = 3300,
     .top = 0,
     .width = 2400,
     .height = 330},
    {.name = "Dir1",
     .kind = ControlKind::DirListBox,
     .left = 3300,
     .top = 450,
     .width = 2400,
     .height = 1800},
    {.name = "File1",
     .kind = ControlKind::FileListBox,
     .left = 0,
     .top = 1650,
     .width = 3000,
     .height = 1500},
};

struct ListForm : Form {
    // The base class is constructed before the members, so the table is already handed over when
    // control() looks the names up below. The bounds leave room for all four controls: the
    // rightmost edge is 3300 + 2400 = 5700 and the lowest is 1650 + 1500 = 3150.
    ListForm() : Form("Form4", kListTable) { set_bounds(0, 0, 6000, 3600); }
    ListBox& List1 = control<ListBox>("List1");
    DriveListBox& Drive1 = control<DriveListBox>("Drive1");
    DirListBox& Dir1 = control<DirListBox>("Dir1");
    FileListBox& File1 = control<FileListBox>("File1");
};

QStringList rows_of(QListWidget* w)
{
    QStringList rows;
    for (int i = 0; i < w->count(); ++i)
        rows << w->item(i)->text();
    return rows;
}

// The rectangle of an item is in viewport coordinates, so the events go to the viewport and not to
// the list itself. A double click is sent the way Qt delivers one: press, release, then a
// double-click event in place of the second press, and a release. The row must exist.
void click_row(QListWidget* w, int row, Qt::KeyboardModifiers mods = {}, bool dbl = false)
{
    QPoint at = w->visualItemRect(w->item(row)).center();
    send_mouse(w->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    send_mouse(w->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
    if (dbl) {
        send_mouse(w->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, mods);
        send_mouse(w->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
    }
}

// Looks at the item's own background brush, not at Qt's selection, so it holds only for rows whose
// item was given the palette's highlight brush.
bool highlighted(QListWidget* w, int row)
{
    return w->item(row)->background() == w->palette().brush(QPalette::Highlight);
}

class ListViews : public QtTest {
protected:
    void SetUp() override
    {
        // C has the label SYS and D has none, which is why the drive list expects "c: [SYS]" and
        // plain "d:". In WORK, B.TXT is written before A.TXT and SRC before DOC, so the expected
        // rows show sorting and not the order of creation.
        drives.add('C', {}, platform::kDriveFixed, "SYS");
        drives.add('D');
        drives.write("C/WORK/SRC/MAIN.C", "int main;");
        drives.write("C/WORK/DOC/README.TXT", "read me");
        drives.write("C/WORK/B.TXT", "b");
        drives.write("C/WORK/A.TXT", "a");
        drives.install();
        form.show();
        window = ui.window(form);
        // A fatal failure here keeps the test body from running, and widget() could not work with
        // a null window.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { form.unload(); }
    template <class W>
    W* widget(const Control& c)
    {
        // The cast is unchecked: the caller must name the widget class that draws this kind,
        // QComboBox for the drive list and QListWidget for the others.
        return static_cast<W*>(window->widget_of(c));
    }

    // Members go in reverse order, so the form is destroyed before the drives it lists, and both
    // before the `ui` of the base class.
    platform::TempDrives drives;
    ListForm form;
    FormWindow* window = nullptr;
};

TEST_F(ListViews, AListBoxShowsItsEntriesAndItsExtendedSelection)
{
    std::vector<std::string> log;
    form.List1.set_multi_select(MultiSelect::Extended);
    // The handlers log the index as they find it, so the log also proves that the model has moved
    // to the new row before the event is raised.
    form.List1.on_click = [&] { log.push_back("click " + std::to_string(form.List1.list_index())); };
    form.List1.on_dbl_click = [&] { log.push_back("dbl " + std::to_string(form.List1.list_index())); };
    for (const char* item : {"C:\\A.TXT", "C:\\WORK\\B.TXT", "C:\\WORK\\漢字.TXT", "D:\\Z.TXT"})
        form.List1.add_item(item);
    auto* list = widget<QListWidget>(form.List1);
    EXPECT_EQ(rows_of(list),
              QStringList({"C:\\A.TXT", "C:\\WORK\\B.TXT", "C:\\WORK\\漢字.TXT", "D:\\Z.TXT"}));

    // The plain click sets the anchor at row 1 and the Shift click extends the selection from
    // there to row 3; row 0 stays out of it.
    click_row(list, 1);
    click_row(list, 3, Qt::ShiftModifier);
    EXPECT_EQ(form.List1.selected_indexes(), (std::vector<int>{1, 2, 3}));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(highlighted(list, r), r >= 1) << r;
    // The double click must log "click 0" once and then "dbl 0": its second release counts as no
    // further click.
    click_row(list, 0, {}, true);
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "click 3", "click 0", "dbl 0"}));

    // The insertion at 0 pushes D:\Z.TXT from index 3 to 4, so that is the entry the next line
    // removes.
    form.List1.add_item("C:\\FIRST.TXT", 0);
    form.List1.remove_item(4);
    EXPECT_EQ(rows_of(list),
              QStringList({"C:\\FIRST.TXT", "C:\\A.TXT", "C:\\WORK\\B.TXT", "C:\\WORK\\漢字.TXT"}));
    form.List1.clear();
    EXPECT_EQ(list->count(), 0);
}

// The search window adds its results one at a time between rounds of events: every paint
// shows the rows added so far, not an empty list laid out only after it.
TEST_F(ListViews, AListBoxGrowingBetweenRoundsOfEventsPaintsItsRows)
{
    auto* list = widget<QListWidget>(form.List1);
    list->viewport()->grab();  // painted once, empty
    for (int i = 0; i < 40; ++i) {
        form.List1.add_item("C:\\WORK\\FOUND" + std::to_string(i) + ".TXT");
        ui.do_events();
    }
    const QImage shot = list->viewport()->grab().toImage();
    // Cut to the picture so that the loops read only pixels it has; if row 0 were scrolled out of
    // view, nothing would be left and the check below would stop the test.
    const QRect first_row = list->visualItemRect(list->item(0)) & shot.rect();
    ASSERT_FALSE(first_row.isEmpty());
    int dark = 0;
    for (int y = first_row.top(); y <= first_row.bottom(); ++y)
        for (int x = first_row.left(); x <= first_row.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20) << "the first row's text is not drawn";
}

TEST_F(ListViews, TheDriveListOffersTheDrivesAndFollowsTheChoice)
{
    auto* combo = widget<QComboBox>(form.Drive1);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("c: [SYS]"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("d:"));
    EXPECT_EQ(combo->currentIndex(), 0);
    int changes = 0;
    form.Drive1.on_change = [&] { ++changes; };
    // Emitting the signal does not move the combo box's current index by itself, so the index 1
    // expected at the end must have been set from the model.
    emit combo->activated(1);
    EXPECT_EQ(form.Drive1.drive_letter(), 'D');
    EXPECT_EQ(changes, 1);

    // A handler that puts the old drive back: the list shows the drive the model kept.
    form.Drive1.on_change = [&] { EXPECT_TRUE(form.Drive1.set_drive_silently("d:")); };
    emit combo->activated(0);
    EXPECT_EQ(form.Drive1.drive_letter(), 'D');
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(ListViews, TheDirectoryListShowsTheTreeAndOpensEntries)
{
    ASSERT_TRUE(form.Dir1.set_path("C:\\WORK"));
    auto* list = widget<QListWidget>(form.Dir1);
    // The path comes first, from the root down to the open directory, then its subdirectories,
    // each level indented by two more spaces.
    EXPECT_EQ(rows_of(list), QStringList({"C:\\", "  WORK", "    DOC", "    SRC"}));
    // Row 3 is SRC. Once it is open its sibling DOC disappears, and as SRC has no subdirectories
    // the list ends with it.
    click_row(list, 3, {}, true);
    EXPECT_EQ(form.Dir1.path(), "C:\\WORK\\SRC");
    EXPECT_EQ(rows_of(list), QStringList({"C:\\", "  WORK", "    SRC"}));
    click_row(list, 0, {}, true);
    EXPECT_EQ(form.Dir1.path(), "C:\\");
    EXPECT_EQ(rows_of(list), QStringList({"C:\\", "  WORK"}));
}

TEST_F(ListViews, TheFileListShowsTheFilesAndHighlightsTheClickedOne)
{
    ASSERT_TRUE(form.File1.set_path("C:\\WORK"));
    auto* list = widget<QListWidget>(form.File1);
    EXPECT_EQ(rows_of(list), QStringList({"A.TXT", "B.TXT"}));
    click_row(list, 1);
    EXPECT_EQ(form.File1.file_name(), "B.TXT");
    EXPECT_TRUE(highlighted(list, 1));
    EXPECT_FALSE(highlighted(list, 0));
    // The only .C file is MAIN.C in SRC, so an empty list shows that subdirectories are not
    // searched.
    ASSERT_TRUE(form.File1.set_pattern("*.C"));
    EXPECT_EQ(list->count(), 0);
}

}  // namespace
}  // namespace zuv::ui::qt
