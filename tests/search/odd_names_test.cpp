// Results whose names a DOS path cannot carry ("\", ":"): shown by their names on disk,
// and reached by their addresses in every action, so that a file "X\Y.TXT" in C:\ and the
// file Y.TXT in C:\X, both shown "c:\X\Y.TXT", are each acted on as themselves.
#include "fileops/target_dir_dialog.h"
#include "platform/dos_fs.h"
#include "search_fixture.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

class OddNames : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        write_file(drive('C') / "X\\Y.TXT", "odd");
        write_file(drive('C') / "X" / "Y.TXT", "real");
        write_file(drive('C') / "time 10:30.txt", "time");
        write_file(drive('C') / "star*.txt", "star");
        write_file(drive('C') / "SUB" / "back\\slash.txt", "slash");
        write_file(drive('C') / "we:ird" / "in.txt", "inner");
        fs::create_directories(drive('D') / "OUT");
        open_window("C");
        search("*.TXT");
    }
    void TearDown() override
    {
        form3.destroy();
        SearchTest::TearDown();
    }
    // Selects entry `row` alone.
    void select(int row) { window().List1.user_click(row, 0); }
    std::vector<std::string> starts() const
    {
        std::vector<std::string> s;
        for (const auto& e : events())
            if (e.rfind("start ", 0) == 0)
                s.push_back(e.substr(6));
        return s;
    }
};

// Files of the root first, then the subdirectories SUB, WEIRD~1 (we:ird) and X.
const std::vector<std::string> kShown = {"c:\\star*.txt",      "c:\\time 10:30.txt",
                                         "c:\\X\\Y.TXT",       "c:\\SUB\\back\\slash.txt",
                                         "c:\\we:ird\\in.txt", "c:\\X\\Y.TXT"};

struct OddCase {
    int row;
    const char* content;  // of the file the entry stands for
    const char* name;     // its name on disk
};

const OddCase kCases[] = {
    {0, "star", "star*.txt"},        {1, "time", "time 10:30.txt"}, {2, "odd", "X\\Y.TXT"},
    {3, "slash", "back\\slash.txt"}, {4, "inner", "in.txt"},        {5, "real", "Y.TXT"},
};

TEST_F(OddNames, AreShownByTheirNamesOnDisk) { EXPECT_EQ(results(), kShown); }

TEST_F(OddNames, CopyWritesEachFileUnderItsOwnName)
{
    for (const OddCase& c : kCases) {
        SCOPED_TRACE(kShown[std::size_t(c.row)]);
        fs::remove_all(drive('D') / "OUT");
        fs::create_directories(drive('D') / "OUT");
        select(c.row);
        m_ui.clear_log();
        m_ui.on_modal("Form3", [](ui::Form& f) {
            auto& dialog = static_cast<Form3&>(f);
            dialog.Text1.set_text("D:\\OUT");
            dialog.Command1.user_click();
        });
        m_ui.answer_message(ui::kIdOk);
        window().Command4.user_click();
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].prompt, "1 個のファイルをコピーしました");
        EXPECT_EQ(read_file(drive('D') / "OUT" / c.name), c.content);
        EXPECT_EQ(std::distance(fs::directory_iterator(drive('D') / "OUT"), fs::directory_iterator()), 1);
    }
}

TEST_F(OddNames, DoubleClickOpensTheFileItself)
{
    for (const OddCase& c : kCases) {
        SCOPED_TRACE(kShown[std::size_t(c.row)]);
        select(c.row);
        m_services.log().clear();
        m_ui.clear_log();
        window().List1.fire_dbl_click();
        const std::vector<std::string> started = starts();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_TRUE(m_ui.boxes().empty());
        // "notepad.exe " (no association) and the address, which the program start hands
        // over as the file's host path.
        const std::string prefix = "notepad.exe ";
        ASSERT_EQ(started[0].rfind(prefix, 0), 0u) << started[0];
        std::string address = started[0].substr(prefix.size());
        if (address.front() == '"')
            address = address.substr(1, address.size() - 2);
        auto host = platform::dos().host_path(address);
        ASSERT_TRUE(host) << address;
        EXPECT_EQ(read_file(*host), c.content);
    }
}

TEST_F(OddNames, DeleteRemovesTheFileItselfAndNoOther)
{
    select(2);  // X\Y.TXT in the root
    m_ui.answer_message(ui::kIdOk);
    window().Command2.user_click();
    EXPECT_FALSE(fs::exists(drive('C') / "X\\Y.TXT"));
    EXPECT_EQ(read_file(drive('C') / "X" / "Y.TXT"), "real");
    EXPECT_EQ(results(),
              (std::vector<std::string>{"c:\\star*.txt", "c:\\time 10:30.txt", "c:\\SUB\\back\\slash.txt",
                                        "c:\\we:ird\\in.txt", "c:\\X\\Y.TXT"}));
    // The entries after it keep their own addresses.
    select(4);
    m_ui.answer_message(ui::kIdOk);
    window().Command2.user_click();
    EXPECT_FALSE(fs::exists(drive('C') / "X" / "Y.TXT"));
    EXPECT_EQ(read_file(drive('C') / "we:ird" / "in.txt"), "inner");
}

struct JumpCase {
    int row;
    fs::path directory;  // on the host, below C:
};

TEST_F(OddNames, JumpListsTheDirectoryThatHoldsTheFile)
{
    const JumpCase cases[] = {{2, ""}, {3, "SUB"}, {4, "we:ird"}, {5, "X"}};
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(kShown[std::size_t(c.row)]);
        search("*.TXT");  // the window again after the last jump
        select(c.row);
        m_ui.clear_log();
        window().Command3.user_click();
        EXPECT_TRUE(m_ui.boxes().empty());
        EXPECT_FALSE(form7.loaded());
        auto host = platform::dos().host_path(platform::dos().current_directory());
        ASSERT_TRUE(host);
        EXPECT_TRUE(fs::equivalent(*host, drive('C') / c.directory));
    }
}

}  // namespace
}  // namespace zuv::testing
