// The file-name dialog and its effects over real directories: rename (also of a
// directory), copy under a new name, the refusals (an existing name, an empty or invalid
// name, the parent row), and a file whose name a DOS path cannot carry, which every
// operation addresses by its alias so that only the file of the row is touched.
#include <functional>

#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/move_files.h"
#include "fileops/name_dialog.h"
#include "fileops/new_name.h"
#include "fileops_fixture.h"
#include "listing/list_directory.h"

namespace zuv::testing {
namespace {

class NewNameTest : public FileOpsTest {
protected:
    void TearDown() override
    {
        form6.destroy();
        FileOpsTest::TearDown();
    }
    // The dialog's next opening: `name` typed, then the button (1 ﾘﾈｰﾑ, 2 ｺﾋﾟｰ, 3 ｷｬﾝｾﾙ).
    void answer_form6(std::string name, int button, bool* copy_enabled = nullptr)
    {
        m_ui.on_modal("Form6", [=](ui::Form& f) {
            auto& d = static_cast<Form6&>(f);
            if (copy_enabled)
                *copy_enabled = d.Command2.enabled();
            d.Text1.set_text(name);
            (button == 1 ? d.Command1 : button == 2 ? d.Command2 : d.Command3).user_click();
        });
    }
    std::vector<std::string> listed_names() const
    {
        std::vector<std::string> names;
        for (int r = 0; r < listing().NumRows(); ++r)
            names.push_back(listing().FileName(r));
        return names;
    }
};

TEST_F(NewNameTest, RenameAndCopyUnderANewName)
{
    struct Case {
        const char* what;
        int button;
        const char* name;
        std::vector<std::string> files;  // in C:\W afterwards, by name order
        std::string message;             // "" none
    } cases[] = {
        {"rename", 1, "NEW.TXT", {"B.TXT", "NEW.TXT"}, ""},
        {"rename onto an existing name", 1, "B.TXT", {"A.TXT", "B.TXT"}, "同じ名前のファイルが既にあります"},
        {"rename to an empty name", 1, "", {"A.TXT", "B.TXT"}, "有効なファイル名ではありません"},
        {"rename into the parent", 1, "..\\A.TXT", {"A.TXT", "B.TXT"}, "有効なファイル名ではありません"},
        {"rename to a pattern", 1, "*.TXT", {"A.TXT", "B.TXT"}, "有効なファイル名ではありません"},
        {"copy", 2, "C.TXT", {"A.TXT", "B.TXT", "C.TXT"}, ""},
        {"copy over another file", 2, "B.TXT", {"A.TXT", "B.TXT"}, ""},
        {"copy onto itself",
         2,
         "a.txt",
         {"A.TXT", "B.TXT"},
         "コピー先が元のファイルと同じです。ファイルはそのままにしました。"},
        {"cancel", 3, "Z.TXT", {"A.TXT", "B.TXT"}, ""},
    };
    start_in_work({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(work()))
            fs::remove_all(e.path());
        write_file(work() / "A.TXT", "a");
        write_file(work() / "B.TXT", "b");
        ListDirectory("*.*");
        current(0);
        m_ui.clear_log();
        m_services.log().clear();
        answer_form6(c.name, c.button);
        if (!c.message.empty())
            m_ui.answer_message(ui::kIdOk);
        OpenFileNameDialog();
        EXPECT_FALSE(form6.loaded());
        EXPECT_EQ(prompts(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (!c.message.empty()) {
            EXPECT_TRUE(played("hendesu_f.wav"));
        }
        EXPECT_EQ(listed_names(), c.files);  // listed again after a change
        for (const auto& n : c.files)
            EXPECT_TRUE(fs::exists(work() / n)) << n;
        if (c.button == 2 && c.message.empty()) {
            EXPECT_EQ(read_file(work() / c.name), "a");
        }
        if (std::string(c.what) == "rename onto an existing name") {
            EXPECT_EQ(read_file(work() / "B.TXT"), "b");
        }
    }
}

TEST_F(NewNameTest, DirectoriesAndTheParentRow)
{
    // The settings have to be in place before the program starts. With SubDir on, the listing has
    // rows for ".." and for directories, which the other tests of this fixture do without.
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
    write_file(work() / "OLD" / "IN.TXT", "in");
    start_in_work({});
    ASSERT_EQ(listed_names(), (std::vector<std::string>{"..", "OLD"}));

    // Starts as true, so that false can only come from a dialog that opened with its copy button
    // disabled.
    bool copy_enabled = true;
    current(1);
    answer_form6("RENAMED", 1, &copy_enabled);
    OpenFileNameDialog();
    EXPECT_FALSE(copy_enabled);
    EXPECT_EQ(read_file(work() / "RENAMED" / "IN.TXT"), "in");
    EXPECT_EQ(listed_names(), (std::vector<std::string>{"..", "RENAMED"}));

    // Row 0 is "..". The log has not been cleared since the start, so the single prompt expected
    // below also shows that renaming the directory brought up no box.
    current(0);
    answer_form6("UP", 1);
    m_ui.answer_message(ui::kIdOk);
    OpenFileNameDialog();
    EXPECT_EQ(prompts(), (std::vector<std::string>{"親ディレクトリの名前は変更できません"}));
    EXPECT_TRUE(fs::exists(work()));
}

TEST_F(NewNameTest, TheDialogStartsWithTheRowsNameAndTakesTwelveCharacters)
{
    start_in_work({{"A.TXT", "a"}});
    current(0);
    m_ui.on_modal("Form6", [](ui::Form& f) {
        auto& d = static_cast<Form6&>(f);
        EXPECT_EQ(d.Text1.text(), "A.TXT");
        EXPECT_TRUE(d.Command2.enabled());
        // The text is emptied first, then 13 characters are typed. The box keeps 12, a full 8 + 1
        // + 3 name, and drops the last X.
        d.Text1.set_text("");
        d.Text1.user_type("ABCDEFGH.TXTX");
        EXPECT_EQ(d.Text1.text(), "ABCDEFGH.TXT");
        d.Command1.user_click();
    });
    OpenFileNameDialog();
    EXPECT_EQ(read_file(work() / "ABCDEFGH.TXT"), "a");
}

TEST_F(NewNameTest, ARowWhoseNameADosPathCannotCarryTouchesOnlyItsFile)
{
    // "\X.TXT" in C:\W: as it stands, the name addresses X.TXT of the parent C:\ (a
    // leading ".." would make it a hidden name, which the listing leaves out).
    struct Case {
        const char* what;
        std::function<void()> act;
        bool row_file_left;
        const char* elsewhere;  // where the row's file went, "" when nowhere
    } cases[] = {
        {"delete",
         [this] {
             fileops_state().DelFlag = true;
             m_ui.answer_message(ui::kIdYes);
             DeleteFiles();
         },
         false, ""},
        {"copy",
         [this] {
             m_ui.answer_input("D:\\");
             CopyToTypedDir();
         },
         true, "D"},
        {"move",
         [this] {
             m_ui.answer_input("D:\\");
             MoveToTypedDir();
         },
         false, "D"},
        {"rename",
         [this] {
             answer_form6("SAFE.TXT", 1);
             OpenFileNameDialog();
         },
         false, "W"},
    };
    start_in_work({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(drive_root('D'));
        fs::create_directories(drive_root('D'));
        for (const auto& e : fs::directory_iterator(work()))
            fs::remove_all(e.path());
        write_file(drive_root('C') / "X.TXT", "parent's");
        write_file(work() / "\\X.TXT", "row's");
        ListDirectory("*.*");
        ASSERT_EQ(listing().NumRows(), 1);
        ASSERT_NE(listing().FileName(0), "\\X.TXT");
        current(0);
        m_ui.clear_log();
        c.act();
        EXPECT_EQ(read_file(drive_root('C') / "X.TXT"), "parent's");
        EXPECT_EQ(fs::exists(work() / "\\X.TXT"), c.row_file_left);
        if (std::string(c.elsewhere) == "D") {
            // The copy keeps the real name; the alias addresses the file inside the program only.
            EXPECT_EQ(read_file(drive_root('D') / "\\X.TXT"), "row's");
        }
        if (std::string(c.elsewhere) == "W") {
            EXPECT_EQ(read_file(work() / "SAFE.TXT"), "row's");
        }
        EXPECT_TRUE(prompts().size() <= 1) << ::testing::PrintToString(prompts());
    }
}

}  // namespace
}  // namespace zuv::testing
