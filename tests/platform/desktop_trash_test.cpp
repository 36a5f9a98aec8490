// The desktop trash over real directories: the home trash in a temporary XDG_DATA_HOME,
// the trash of a file's own mount on a tmpfs (when the tests may mount), the copy into the
// home trash, unique names, the record's content, restoring, and the failures that leave
// the file where it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_files.h"
#include "platform/desktop_trash.h"
#include "platform/dos_fs.h"
#include "small_tmpfs.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Files are deleted by DOS path through put_in_desktop_trash, and the result is checked on the
// host side. The small parsers here take a trash record apart without the program's own code, and
// expect_restorable uses them to bring the file back as a file manager would. DesktopTrash points
// XDG_DATA_HOME at a temporary directory, which must happen before the first deletion, and
// TearDown puts the variable back. MountTrash builds on it with a tmpfs as drive M:, so that the
// home trash lies on another file system.
std::string percent_decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the percent sign: in "%41" the test is 2 < 3 and holds, while
        // a cut-off "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // With the loop's own step this passes all three characters of the escape.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The "Key=" value of a record, or "" when the line is missing.
std::string record_value(const std::string& record, const std::string& key)
{
    // The newline in front ties the key to the start of a line, so "Path" is not found inside a
    // longer key.
    std::size_t at = record.find("\n" + key + "=");
    if (at == std::string::npos)
        return {};
    // Skips the newline, the key and the equals sign: 1 + 4 + 1 = 6 characters for "Path".
    at += key.size() + 2;
    // Without a closing newline find gives npos, the count stays huge and substr stops at the end
    // of the record.
    return record.substr(at, record.find('\n', at) - at);
}

time_t parsed_local(const std::string& date)
{
    std::tm tm{};
    // A date that does not parse gives -1, which is far from the present and so fails the caller's
    // time check.
    if (!strptime(date.c_str(), "%Y-%m-%dT%H:%M:%S", &tm))
        return -1;
    // Lets mktime work out whether summer time applies. The zero from the initialisation would
    // mean standard time and put a summer date one hour off.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Checks a trashed file against its record and restores it to the Path of the record
// (below `top` for a mount's trash); the restored bytes must be `bytes`.
void expect_restorable(const TrashedFile& t, const std::string& top, const std::string& expected_path,
                       const std::string& bytes)
{
    std::string record = slurp(t.info);
    // rfind with position 0 can match only at the very start, so the header has to be the first
    // line.
    EXPECT_EQ(record.rfind("[Trash Info]\n", 0), 0u) << record;
    std::string path = percent_decoded(record_value(record, "Path"));
    EXPECT_EQ(top.empty() ? path : top + "/" + path, expected_path);
    time_t deleted = parsed_local(record_value(record, "DeletionDate"));
    // Two minutes allow for a slow run, yet a date written in UTC would fail wherever local time
    // differs from it.
    EXPECT_LE(std::abs(static_cast<long>(deleted - std::time(nullptr))), 120L) << record;
    // rename replaces an existing target without a word, so a file that was never taken away would
    // otherwise go unnoticed.
    ASSERT_FALSE(std::filesystem::exists(expected_path));
    // A file manager moves it back, copying when the trash is on another file system.
    if (std::rename(t.file.c_str(), expected_path.c_str()) != 0) {
        // A different file system is the only accepted reason for the rename to fail.
        ASSERT_EQ(errno, EXDEV);
        std::filesystem::copy_file(t.file, expected_path);
        std::filesystem::remove(t.file);
    }
    EXPECT_EQ(slurp(expected_path), bytes);
}

class DesktopTrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_data = m_drives.mkdir("data");
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_old_data = old;
        setenv("XDG_DATA_HOME", m_data.c_str(), 1);
        m_drives.write("C/Report 1.txt", "report bytes");
        m_drives.install();
    }
    // GoogleTest calls this also when SetUp skipped the test, so the variable is restored then
    // too.
    void TearDown() override
    {
        if (m_old_data)
            setenv("XDG_DATA_HOME", m_old_data->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    TempDrives m_drives;
    std::string m_c;
    std::string m_data;
    std::optional<std::string> m_old_data;
};

TEST_F(DesktopTrash, HomeTrashOnTheSameFileSystem)
{
    // The file is named by its short alias, but the trash and the record must carry its real name.
    Result<TrashedFile> t = put_in_desktop_trash(dos(), "C:\\REPORT~1.TXT");
    ASSERT_TRUE(t) << t.error();
    EXPECT_EQ(t->file, m_data + "/Trash/files/Report 1.txt");
    EXPECT_EQ(t->info, m_data + "/Trash/info/Report 1.txt.trashinfo");
    EXPECT_FALSE(std::filesystem::exists(m_c + "/Report 1.txt"));
    // The temporary directory's name may itself need encoding, so it goes through the encoder,
    // while the escaped space is spelled out here.
    EXPECT_NE(slurp(t->info).find("\nPath=" + trash_path_encoded(m_c) + "/Report%201.txt\n"),
              std::string::npos);
    expect_restorable(*t, "", m_c + "/Report 1.txt", "report bytes");
}

TEST_F(DesktopTrash, EachDeletionGetsItsOwnName)
{
    const char* files[] = {"C/Report 1.txt", "C/a/Report 1.txt", "C/b/Report 1.txt", "C/.profile",
                           "C/a/.profile",   "C/Makefile",       "C/a/Makefile"};
    // The number goes before the extension, and the dot that begins ".profile" does not start one:
    // "Report 1.2.txt", but ".profile.2" and "Makefile.2".
    const char* names[] = {"Report 1.txt", "Report 1.2.txt", "Report 1.3.txt", ".profile",
                           ".profile.2",   "Makefile",       "Makefile.2"};
    // Each file holds its own path as content, so the trashed bytes tell which of the equally
    // named files arrived.
    for (const char* f : files)
        m_drives.write(f, f);
    for (std::size_t i = 0; i < std::size(files); ++i) {
        // Skips the "C/" in front: "C/a/Makefile" becomes "C:\a/Makefile", and the next line turns
        // the remaining slash.
        std::string dos_path = std::string("C:\\") + (files[i] + 2);
        std::replace(dos_path.begin(), dos_path.end(), '/', '\\');
        Result<TrashedFile> t = put_in_desktop_trash(dos(), dos_path);
        ASSERT_TRUE(t) << dos_path;
        EXPECT_EQ(t->file, m_data + "/Trash/files/" + names[i]);
        EXPECT_EQ(slurp(t->file), files[i]);
        EXPECT_EQ(t->info, m_data + "/Trash/info/" + names[i] + ".trashinfo");
    }
}

TEST_F(DesktopTrash, StaleFileWithoutRecordIsNotOverwritten)
{
    // A rename onto this name would destroy the left-over file, so the missing record must not
    // make the name count as free.
    m_drives.write("data/Trash/files/Report 1.txt", "left over");
    Result<TrashedFile> t = put_in_desktop_trash(dos(), "C:\\Report 1.txt");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->file, m_data + "/Trash/files/Report 1.2.txt");
    EXPECT_EQ(slurp(m_data + "/Trash/files/Report 1.txt"), "left over");
    // No record may remain for the name that was tried first and given up.
    EXPECT_EQ(host_names(m_data + "/Trash/info"), std::vector<std::string>{"Report 1.2.txt.trashinfo"});
}

TEST_F(DesktopTrash, PathEncoding)
{
    struct Case {
        const char* path;
        const char* encoded;
    };
    // Slashes stay, so the path keeps its parts. The percent sign is itself escaped, which makes
    // decoding unambiguous, a character outside ASCII is escaped byte by byte, and an escaped line
    // feed cannot break the record's line.
    const Case cases[] = {
        {"/home/u/a.txt", "/home/u/a.txt"}, {"/home/u/a b+c%.txt", "/home/u/a%20b%2Bc%25.txt"},
        {"rel/~x_y-z", "rel/~x_y-z"},       {"/t/\xE6\x97\xA5.txt", "/t/%E6%97%A5.txt"},
        {"/t/a\nb#?", "/t/a%0Ab%23%3F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trash_path_encoded(c.path), c.encoded) << c.path;
}

TEST_F(DesktopTrash, RefusalsLeaveTheFile)
{
    m_drives.write("C/readonly.txt", "ro");
    // On the host a rename needs rights to the directory only, so the refusal of a read-only file
    // has to come from the program's own check.
    chmod((m_c + "/readonly.txt").c_str(), 0444);
    m_drives.mkdir("C/DIR");
    symlink("missing", (m_c + "/dangling").c_str());
    struct Case {
        const char* path;
        int error;
    };
    const Case cases[] = {
        {"C:\\missing.txt", kFileNotFound},      {"C:\\dangling", kFileNotFound},
        {"C:\\NODIR\\x.txt", kPathNotFound},     {"C:\\DIR", kPathFileAccessError},
        {"C:\\readonly.txt", kPermissionDenied},
    };
    for (const Case& c : cases)
        EXPECT_EQ(put_in_desktop_trash(dos(), c.path).error(), c.error) << c.path;
    EXPECT_EQ(slurp(m_c + "/readonly.txt"), "ro");
    EXPECT_TRUE(std::filesystem::is_directory(m_c + "/DIR"));
    EXPECT_EQ(host_names(m_data + "/Trash/files"), std::vector<std::string>{});
    // A refused file must not leave a record behind either.
    EXPECT_EQ(host_names(m_data + "/Trash/info"), std::vector<std::string>{});
}

// A file on a tmpfs of its own: the home trash (on the test's disk) is on another file system.
class MountTrash : public DesktopTrash {
protected:
    void SetUp() override
    {
        DesktopTrash::SetUp();
        m_top = std::make_unique<SmallTmpfs>(m_drives.mkdir("mnt"), "size=4m");
        if (!m_top->ready())
            GTEST_SKIP() << m_top->reason();
        m_drives.map().add({'M', m_top->dir(), kDriveRemovable, ""});
        // The map has changed since the base SetUp installed it, so it is installed again to make
        // M: known.
        install_dos(m_drives.map());
        m_drives.write("mnt/sub/Note.txt", "note bytes");
        m_uid = std::to_string(geteuid());
    }
    void TearDown() override
    {
        // The tmpfs is given up while the directory it was mounted on still exists, as m_drives
        // outlives this call.
        m_top.reset();
        DesktopTrash::TearDown();
    }
    const std::string& top() const { return m_top->dir(); }

    std::unique_ptr<SmallTmpfs> m_top;
    std::string m_uid;
};

TEST_F(MountTrash, TrashDirectoryOfTheMount)
{
    struct Case {
        const char* name;
        void (*prepare)(const std::string& top);
        const char* trash;  // below top, with "UID" for the user's number
    };
    // The shared .Trash counts only as a real directory with the sticky bit; in the other cases
    // the user's own .Trash-UID is made at the top of the mount.
    const Case cases[] = {
        {"no shared trash", [](const std::string&) {}, ".Trash-UID"},
        {"sticky shared trash",
         [](const std::string& t) {
             mkdir((t + "/.Trash").c_str(), 01777);
             // The umask may strip bits from mkdir's mode, for example 0777 to 0755 with umask
             // 022, so chmod sets the exact mode.
             chmod((t + "/.Trash").c_str(), 01777);
         },
         ".Trash/UID"},
        {"shared trash without the sticky bit",
         [](const std::string& t) {
             mkdir((t + "/.Trash").c_str(), 0777);
             chmod((t + "/.Trash").c_str(), 0777);
         },
         ".Trash-UID"},
        {"shared trash as a symbolic link",
         [](const std::string& t) {
             // The link's target has the sticky bit, so only being a link can rule it out.
             mkdir((t + "/real").c_str(), 01777);
             chmod((t + "/real").c_str(), 01777);
             symlink("real", (t + "/.Trash").c_str());
         },
         ".Trash-UID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts without the last one's trash, whose record is still there after the
        // restore. remove_all deletes a link and not its target, so "real" is removed separately.
        std::filesystem::remove_all(top() + "/.Trash");
        std::filesystem::remove_all(top() + "/.Trash-" + m_uid);
        std::filesystem::remove_all(top() + "/real");
        m_drives.write("mnt/sub/Note.txt", "note bytes");
        c.prepare(top());
        std::string trash = c.trash;
        // For user 1000 ".Trash-UID" becomes ".Trash-1000".
        trash.replace(trash.find("UID"), 3, m_uid);
        trash = top() + "/" + trash;

        Result<TrashedFile> t = put_in_desktop_trash(dos(), "M:\\SUB\\NOTE.TXT");
        ASSERT_TRUE(t) << t.error();
        EXPECT_EQ(t->file, trash + "/files/Note.txt");
        struct stat st {};
        ASSERT_EQ(lstat(trash.c_str(), &st), 0);
        // The mask keeps the special bits in the comparison, so the directory must be the user's
        // alone and must not take over the sticky bit.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(record_value(slurp(t->info), "Path"), "sub/Note.txt");  // relative to the mount
        expect_restorable(*t, top(), top() + "/sub/Note.txt", "note bytes");
        EXPECT_EQ(host_names(m_data + "/Trash/files"), std::vector<std::string>{});
    }
}

TEST_F(MountTrash, HomeTrashByCopyWhenTheMountHasNone)
{
    // A plain file under the name of the trash directory keeps it from being made, even for root,
    // which leaves the home trash.
    m_drives.write("mnt/.Trash-" + m_uid, "a file in the way");
    Result<TrashedFile> t = put_in_desktop_trash(dos(), "M:\\sub\\Note.txt");
    ASSERT_TRUE(t) << t.error();
    EXPECT_EQ(t->file, m_data + "/Trash/files/Note.txt");
    EXPECT_EQ(host_names(top() + "/sub"), std::vector<std::string>{});
    // The home trash records absolute paths, so no top is passed although the file came from the
    // mount.
    expect_restorable(*t, "", top() + "/sub/Note.txt", "note bytes");
}

TEST_F(MountTrash, NoUsableTrashLeavesTheFileAndNoRecord)
{
    m_drives.write("mnt/.Trash-" + m_uid, "a file in the way");
    m_drives.write("blocked", "not a directory");
    // A directory below a plain file cannot be created, so the home trash fails as well. TearDown
    // still restores the value saved in SetUp.
    setenv("XDG_DATA_HOME", m_drives.path("blocked/data").c_str(), 1);
    EXPECT_EQ(put_in_desktop_trash(dos(), "M:\\sub\\Note.txt").error(), kPermissionDenied);
    EXPECT_EQ(slurp(top() + "/sub/Note.txt"), "note bytes");
    // The listing also shows that the attempts left no new trash directory on the mount.
    EXPECT_EQ(host_names(top()), (std::vector<std::string>{".Trash-" + m_uid, "sub"}));
}

}  // namespace
}  // namespace zuv::platform
