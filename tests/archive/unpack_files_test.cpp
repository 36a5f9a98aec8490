// Unpacking: one call per marked archive into the directory picked in Form3, the current
// row's archive when nothing is marked, the outcome shown as success only when every call
// did everything, and the picker's cancel.
#include <algorithm>
#include <cstdlib>

#include "archive/unpack_files.h"
#include "archive_bytes.h"
#include "archive_fixture.h"
#include "fileops/target_dir_dialog.h"
#include "platform/dos_path.h"
#include "ui/dialogs.h"

namespace zuv::testing {
namespace {

// Drives unpacking through a scripted user interface: a test puts archives into C:\w, lists the
// directory, marks rows or chooses the current one, queues the answers and calls UnpackFiles. The
// answers follow the order of the dialogs: pick() for Form3, then the wait window, then the
// message box. Results are read from the recorded dialogs and from the files in the target
// directory. Archives must exist before list() is called, since the rows come from the directory,
// and target directories before Form3 is shown, since pick() looks for them in its list.
class UnpackFilesTest : public ArchiveTest {
protected:
    void TearDown() override
    {
        // form3 is a global and outlives the test, so it is destroyed here, ahead of the base
        // fixture's own teardown, and the next test starts with a fresh dialog.
        form3.destroy();
        ArchiveTest::TearDown();
    }
    // The next showing of Form3: what it showed, then the directory `open` (a subdirectory
    // of the one it shows) opened and OK pressed; "" presses Cancel.
    struct Picker {
        // Copies of the captions and the text, so that a test can compare them after the dialog
        // has closed.
        std::string prompt, label, text;
    };
    // Only registers the handler, which runs later, when Form3 is shown. The picker is captured by
    // reference and must therefore live until the unpacking call has returned; the directory name
    // is captured by value.
    void pick(const std::string& open, Picker& picker)
    {
        m_ui.on_modal("Form3", [this, open, &picker](ui::Form& f) {
            Form3& d = static_cast<Form3&>(f);
            // Read before anything is pressed, so the text is the directory the dialog started
            // with, not the one opened below.
            picker = {d.Label1.caption(), d.Label2.caption(), d.Text1.text()};
            if (open.empty()) {
                EXPECT_TRUE(m_ui.press_escape(d));
                return;
            }
            // Entries are matched by their last component, so "OUT" finds C:\w\OUT. If no entry
            // matches, nothing is opened and OK is pressed all the same, so a misspelt name shows
            // up only in the checks on the target directory.
            for (int i = 0; i < d.Dir1.list_count(); ++i)
                if (platform::last_dos_component(d.Dir1.list(i)) == open)
                    d.Dir1.user_dbl_click(i);
            EXPECT_TRUE(m_ui.press_enter(d));
        });
    }
    // The command lines of liblha.so for the current or the marked rows.
    static std::vector<std::string> unpack_command_lines(const std::string& destination)
    {
        std::vector<std::string> lines;
        // Takes the same two steps for any selection, names first and then calls, without running
        // a library. The LHA command line is read whatever the kind of the call, so it can be
        // compared for ZIP and TAR archives as well.
        for (const UnpackCall& call : unpack_calls(unpack_archive_names(), destination))
            lines.push_back(call.lha.command_line);
        return lines;
    }
    // Names of the direct entries only, without descending into subdirectories, sorted because a
    // directory iterator gives no fixed order.
    static std::vector<std::string> names_in(const fs::path& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(UnpackFilesTest, CommandLinesOfTheCurrentAndTheMarkedRows)
{
    list("w", {{"A.LZH", ""}, {"B.LZH", ""}, {"MY ARC.LZH", ""}});
    struct Case {
        const char* what;
        std::vector<std::string> marked;
        std::string current, destination;
        std::vector<std::string> commands;
    };
    // The second case marks B.LZH before A.LZH and still expects A.LZH first. In the last one the
    // blank in the directory makes the whole argument quoted, its closing backslash inside the
    // quotes.
    const std::vector<Case> cases = {
        {"the current row", {}, "B.LZH", "C:\\OUT\\", {"x B.LZH C:\\OUT\\"}},
        {"one call per marked row, in row order",
         {"B.LZH", "A.LZH"},
         "B.LZH",
         "C:\\",
         {"x A.LZH C:\\", "x B.LZH C:\\"}},
        {"blanks quoted", {"MY ARC.LZH"}, "A.LZH", "C:\\NEW DIR\\", {"x \"MY ARC.LZH\" \"C:\\NEW DIR\\\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mark_only(c.marked);
        go(c.current);
        EXPECT_EQ(unpack_command_lines(c.destination), c.commands);
    }
}

TEST_F(UnpackFilesTest, TwoMarkedArchivesIntoThePickedDirectory)
{
    ASSERT_EQ(make_archive("src1", {{"ONE.TXT", "one"}, {"TWO.TXT", "two"}}, "C:\\w\\FIRST.LZH"), 0);
    ASSERT_EQ(make_archive("src2", {{"THREE.TXT", "three"}}, "C:\\w\\SECOND.LZH"), 0);
    fs::create_directories(drive_c() / "w" / "MY OUT");
    list("w", {{"NOTE.TXT", "n"}});
    settings().SoundOn = true;
    mark({"FIRST.LZH", "SECOND.LZH"});
    // The current row is no archive and is not marked; it must play no part while marks exist.
    go("NOTE.TXT");
    Picker picker;
    pick("MY OUT", picker);
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    UnpackFiles();
    EXPECT_EQ(picker.prompt, "マークの付いたファイルを\r\n解凍します");
    EXPECT_EQ(picker.label, "解凍先");
    EXPECT_EQ(picker.text, "C:\\w");
    EXPECT_EQ(names_in(drive_c() / "w" / "MY OUT"),
              (std::vector<std::string>{"ONE.TXT", "THREE.TXT", "TWO.TXT"}));
    EXPECT_EQ(read_file(drive_c() / "w" / "MY OUT" / "THREE.TXT"), "three");
    // Two archives, yet one wait window, one clip and one message: the outcome is told once for
    // the whole run.
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"play Z:\\zuv\\nyuryo_f.wav", "modal Form3", "modal ArchiveWait",
                                        "play Z:\\zuv\\owari_f.wav", "msgbox 0 ZUV ファイルを解凍しました"}));
}

TEST_F(UnpackFilesTest, TheCurrentArchiveWhenNothingIsMarked)
{
    ASSERT_EQ(make_archive("src", {{"ONE.TXT", "one"}}, "C:\\w\\FIRST.LZH"), 0);
    // Both archives hold a ONE.TXT but with different contents, so the text "other" proves later
    // that the current row's archive was the one unpacked.
    ASSERT_EQ(make_archive("src", {{"ONE.TXT", "other"}}, "C:\\w\\SECOND.LZH"), 0);
    list("w", {});
    go("SECOND.LZH");
    Picker picker;
    pick("", picker);
    UnpackFiles();
    EXPECT_EQ(picker.prompt, "SECOND.LZH を解凍します");
    // Leaving the picker ends the run there: no wait window, no message and, as checked next, no
    // file written.
    EXPECT_EQ(shown(), std::vector<std::string>{"modal Form3"});
    EXPECT_FALSE(fs::exists(drive_c() / "w" / "ONE.TXT"));

    fs::create_directories(drive_c() / "w" / "OUT");
    list("w", {});
    go("SECOND.LZH");
    pick("OUT", picker);
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    UnpackFiles();
    EXPECT_EQ(names_in(drive_c() / "w" / "OUT"), std::vector<std::string>{"ONE.TXT"});
    EXPECT_EQ(read_file(drive_c() / "w" / "OUT" / "ONE.TXT"), "other");
}

TEST_F(UnpackFilesTest, DamagedAndMissingArchivesShowTheLibrarysReportNotSuccess)
{
    ASSERT_EQ(make_archive("src", {{"GOOD.TXT", "good"}}, "C:\\w\\GOOD.LZH"), 0);
    // The text of BAD.LZH contains an LHA method name but no valid header around it.
    list("w", {{"BAD.LZH", "-lh5- this is no archive"}, {"GONE.LZH", "x"}});
    fs::create_directories(drive_c() / "w" / "OUT");
    mark({"BAD.LZH", "GONE.LZH", "GOOD.LZH"});
    // Removed after marking, so the marked row still names an archive that can no longer be
    // opened.
    fs::remove(drive_c() / "w" / "GONE.LZH");
    Picker picker;
    pick("OUT", picker);
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    UnpackFiles();
    // The good archive is still unpacked; the two others are reported, each by name.
    EXPECT_EQ(names_in(drive_c() / "w" / "OUT"), std::vector<std::string>{"GOOD.TXT"});
    const auto lines = shown();
    // Picker, wait window, beep and a single message box: the reports on both failed archives are
    // joined in one text.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "beep");
    EXPECT_EQ(lines[3].rfind("msgbox 48 ZUV ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find("BAD.LZH"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("GONE.LZH"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[3].find("GOOD.LZH"), std::string::npos) << lines[3];
}

// A peer tool run in `dir`.
void run(const fs::path& dir, const std::string& command)
{
    // The command runs only if the change of directory succeeded, under a fixed locale, and the
    // parentheses let the redirection cover all of it. A failed ASSERT here returns from this
    // helper only; the test that called it goes on.
    const std::string line = "cd '" + dir.string() + "' && (export LC_ALL=C.UTF-8; " + command +
                             ") >/dev/null 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << command;
}

TEST_F(UnpackFilesTest, ArchivesOfEveryKindMarkedTogetherAreUnpackedInRowOrder)
{
    ASSERT_EQ(make_archive("src1", {{"ONE.TXT", "one from lha"}}, "C:\\w\\B.LZH"), 0);
    const fs::path src = drive_c() / "src2";
    write_file(src / "TWO.TXT", "two from zip");
    write_file(src / "ONE.TXT", "one from zip");
    run(src, "bsdtar --format zip -cf ../w/A.ZIP TWO.TXT ONE.TXT");
    write_file(src / "THREE.TXT", "three from tar");
    run(src, "bsdtar -czf ../w/C.TGZ THREE.TXT");
    // Told by content: a ZIP archive named .LZH.
    run(src, "bsdtar --format zip -cf ../w/D.LZH THREE.TXT");
    fs::create_directories(drive_c() / "w" / "OUT");
    list("w", {});
    settings().SoundOn = true;
    // Marked in reverse on purpose. The calls must come in row order, A.ZIP to D.LZH, and that
    // order decides which of two equal members is kept: ONE.TXT from A.ZIP before B.LZH, THREE.TXT
    // from C.TGZ before D.LZH.
    mark({"D.LZH", "C.TGZ", "B.LZH", "A.ZIP"});
    EXPECT_EQ(unpack_command_lines("C:\\w\\OUT\\"),
              (std::vector<std::string>{"x A.ZIP C:\\w\\OUT\\", "x B.LZH C:\\w\\OUT\\",
                                        "x C.TGZ C:\\w\\OUT\\", "x D.LZH C:\\w\\OUT\\"}));
    const auto calls = unpack_calls(unpack_archive_names(), "C:\\w\\OUT\\");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, ArchiveKind::libarchive);
    EXPECT_EQ(calls[1].kind, ArchiveKind::lha);
    EXPECT_EQ(calls[2].kind, ArchiveKind::libarchive);
    // D.LZH is a ZIP archive inside, so its name alone would have given the wrong kind.
    EXPECT_EQ(calls[3].kind, ArchiveKind::libarchive);
    Picker picker;
    pick("OUT", picker);
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    UnpackFiles();
    const fs::path out = drive_c() / "w" / "OUT";
    EXPECT_EQ(names_in(out), (std::vector<std::string>{"ONE.TXT", "THREE.TXT", "TWO.TXT"}));
    // The LHA archive came after the ZIP one; their ONE.TXT members are of the same time.
    EXPECT_EQ(read_file(out / "ONE.TXT"), "one from zip");
    EXPECT_EQ(read_file(out / "THREE.TXT"), "three from tar");
    const auto lines = shown();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "modal ArchiveWait");
    // No archive is damaged, but members were left out, and that is enough for the error clip
    // instead of success.
    EXPECT_EQ(lines[3], "play Z:\\zuv\\hendesu_f.wav");
    // Every left-out member named, only in the reports of the archives that left some out.
    EXPECT_NE(lines[4].find("B.LZH"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("D.LZH: THREE.TXT: 既にあるファイルの方が新しいか同じ日時のため置き換えません"),
              std::string::npos)
        << lines[4];
    EXPECT_EQ(lines[4].find("A.ZIP"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[4].find("C.TGZ"), std::string::npos) << lines[4];
}

TEST_F(UnpackFilesTest, OtherKindsNeedNoLhaLibraryAndSucceedOnlyWhenEverythingCameOut)
{
    // A loader that fails whenever it is asked. A run with no LHA archive in it must still end in
    // success.
    const auto missing = [](std::string& error) -> const platform::LhaLibrary* {
        error = "cannot load liblha.so";
        return nullptr;
    };
    // The two members differ in how their names are stored, the first with the flag false, the
    // second with it true. Both must reach the disk under readable names, and the contents tell
    // which member became which file.
    write_file(drive_c() / "w" / "NAMES.ZIP",
               zip_bytes({{"\x93\xfa\x96\x7b\x8c\xea.txt", false, "cp932"}, {"ü.txt", true, "utf8"}}));
    const fs::path src = drive_c() / "src";
    write_file(src / "SECRET.TXT", "secret");
    run(src, "7z a -tzip -pPASSWORD ../w/ENC.ZIP SECRET.TXT");
    fs::create_directories(drive_c() / "w" / "OUT");
    list("w", {});
    settings().SoundOn = true;
    go("NAMES.ZIP");
    Picker picker;
    pick("OUT", picker);
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    unpack_files_with(missing);
    EXPECT_EQ(picker.prompt, "NAMES.ZIP を解凍します");
    EXPECT_EQ(names_in(drive_c() / "w" / "OUT"), (std::vector<std::string>{"ü.txt", "日本語.txt"}));
    EXPECT_EQ(read_file(drive_c() / "w" / "OUT" / "日本語.txt"), "cp932");
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"play Z:\\zuv\\nyuryo_f.wav", "modal Form3", "modal ArchiveWait",
                                        "play Z:\\zuv\\owari_f.wav", "msgbox 0 ZUV ファイルを解凍しました"}));
    EXPECT_EQ(main().mouse_pointer(), ui::kPointerDefault);

    // An encrypted member: the report with the error clip, no success message.
    list("w", {});
    // With sound off the report is announced by "beep" rather than by the clip.
    settings().SoundOn = false;
    go("ENC.ZIP");
    pick("OUT", picker);
    expect_wait();
    m_ui.answer_message(ui::kIdOk);
    unpack_files_with(missing);
    // One line names the member and the reason, the next counts 0 files unpacked and 1 left out;
    // each begins with the archive's name.
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "modal Form3", "modal ArchiveWait", "beep",
                           "msgbox 48 ZUV ENC.ZIP: SECRET.TXT: パスワード付きのため解凍できません\r\n"
                           "ENC.ZIP: 0 個のファイルを解凍しました、1 個は解凍していません"}));
    EXPECT_FALSE(fs::exists(drive_c() / "w" / "OUT" / "SECRET.TXT"));
}

TEST(UnpackProgressText, BytesReadOfTheArchiveOnceItIsLarge)
{
    EXPECT_EQ(unpack_progress_text("解凍中", 1000, 500000), "解凍中");
    // 3 << 19 bytes is half of 3 << 20, so 1.5 of 3.0 MB. The 500000-byte archive above gets no
    // figures at all.
    EXPECT_EQ(unpack_progress_text("解凍中", 3 << 19, 3 << 20), "解凍中  1.5 / 3.0 MB");
    // More bytes read than the archive has, 5 MB of 3 MB, are shown as the full size.
    EXPECT_EQ(unpack_progress_text("解凍中", 5 << 20, 3 << 20), "解凍中  3.0 / 3.0 MB");
}

}  // namespace
}  // namespace zuv::testing
