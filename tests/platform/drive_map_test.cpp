// The drive map: entries, defaults from the mount table, and the order of the three sources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/drive_map.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

// Flattens a drive map into one line of text, so that the tests can compare letters, roots, types,
// labels and order in a single check. Most of them send entry text through DriveMap::parse, which
// fills the map and writes complaints to a stream that is then compared as well. Others build the
// map with add(), from a mount table or through load(), and serialize() output is parsed again to
// show that nothing is lost.
std::string describe(const DriveMap& map)
{
    std::string out;
    for (const Drive& d : map.drives())
        out += std::string(1, d.letter) + "=" + d.root + "," + std::to_string(d.type) + "," + d.label + ";";
    return out;
}

TEST(DriveMapParse, EntriesTypesAndLabels)
{
    std::ostringstream warnings;
    // The text covers several rules at once: "d" becomes "D", a trailing slash goes,
    // "/srv//files/./x/.." shrinks to "/srv/files", and type words ignore case. "My Disk" is no
    // type word, so it becomes the label of a fixed drive. After a type, the rest is label, commas
    // included: "a,b". Drives come out in letter order, not text order.
    DriveMap map = DriveMap::parse(
        "C=/home/ann;d=/media/ann/USB/,removable,USB;N=/mnt/nas,REMOTE,nas;E=/data,My Disk;"
        "F=/srv//files/./x/..,fixed;G=/x,remote,a,b",
        ';', warnings);
    EXPECT_EQ(describe(map), "C=/home/ann,3,;D=/media/ann/USB,2,USB;E=/data,3,My Disk;"
                             "F=/srv/files,3,;G=/x,4,a,b;N=/mnt/nas,4,nas;");
    EXPECT_EQ(warnings.str(), "");
}

TEST(DriveMapParse, MalformedEntriesAreReportedOnceAndSkipped)
{
    const char* bad[] = {"C", "CC=/x", "1=/x", "C=", "C=relative/dir", "=/x"};
    for (const char* entry : bad) {
        std::ostringstream warnings;
        // The bad entry sits between two good ones, so skipping it must lose neither neighbour.
        DriveMap map = DriveMap::parse(std::string("D=/ok;") + entry + ";E=/fine", ';', warnings);
        EXPECT_EQ(describe(map), "D=/ok,3,;E=/fine,3,;") << entry;
        std::string text = warnings.str();
        EXPECT_NE(text.find(entry), std::string::npos) << entry;
        // One newline means one warning line, and the check above wants the entry quoted in it.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << entry;
    }
}

TEST(DriveMapParse, FileLinesWithCommentsAndBlankLines)
{
    std::ostringstream warnings;
    // With newline as separator, the "\r" of a CR LF ending must not end up in the root, and a
    // semicolon starts a comment even after leading blanks.
    DriveMap map = DriveMap::parse("; drives of this machine\r\n\r\nC=/home/ann\r\n  ;D=/no\nZ=/\n", '\n',
                                   warnings);
    EXPECT_EQ(describe(map), "C=/home/ann,3,;Z=/,3,;");
    EXPECT_EQ(warnings.str(), "");
}

TEST(DriveMapParse, SerializedMapParsesBack)
{
    std::ostringstream warnings;
    DriveMap map = DriveMap::parse("C=/home/ann;D=/media/ann/U S B,removable,U S B;N=/mnt/nas,remote", ';',
                                   warnings);
    EXPECT_EQ(describe(DriveMap::parse(map.serialize(), ';', warnings)), describe(map));
}

TEST(DriveMapSerialize, AnyHostDirectoryAndLabelParseBackExactly)
{
    struct Case {
        const char* root;
        const char* label;
    } cases[] = {
        {"/media/ann/Disk;2", "Disk;2"},
        {"/mnt/a,removable", "x,remote,y"},
        {"/srv/A=B", "=label="},
        {"/srv/ lead and trail ", "  two blanks around  "},
        {"/srv/tab\there\tand\nline\r", "\tL\n"},
        {"/srv/back\\slash\\", "\\"},
        {"/srv/back\\;both\\,", "\\\\;"},
        {"/srv/\xff\x81\x5c\xe9t\xe9", "\x82\xa0\xfe"},
        {"/", ";"},
    };
    for (const auto& c : cases) {
        DriveMap map;
        map.add({'D', c.root, kDriveRemovable, c.label});
        map.add({'C', "/home/ann", kDriveFixed, ""});
        std::ostringstream warnings;
        // These roots and labels contain the separators themselves, as well as line breaks, outer
        // blanks and backslashes. serialize() has to escape what parse() would otherwise split on
        // or drop, and parse() has to undo it without a warning.
        DriveMap back = DriveMap::parse(map.serialize(), ';', warnings);
        EXPECT_EQ(describe(back), describe(map)) << map.serialize();
        EXPECT_EQ(warnings.str(), "") << c.root;
    }
}

TEST(DriveMapParse, BackslashesBeforeOtherCharactersAreOrdinary)
{
    // A backslash is an escape only before a semicolon, comma, blank or another backslash, and
    // otherwise stays. In the second case "\;" yields ";" while "\x" is kept, giving the label
    // "L\x;y". In the last, "\\" yields one backslash, so the semicolon after it still separates
    // two drives.
    struct Case {
        const char* entries;
        const char* want;
    } cases[] = {
        {"C=/a\\b\\", "C=/a\\b\\,3,;"},
        {"C=/a\\;b,L\\x\\;y", "C=/a;b,3,L\\x;y;"},
        {"C=/a\\,fixed,remote", "C=/a,fixed,4,;"},
        {"C=/a\\ ,\\ L\\ ", "C=/a ,3, L ;"},
        {"C=/a\\\\;D=/b", "C=/a\\,3,;D=/b,3,;"},
    };
    for (const auto& c : cases) {
        std::ostringstream warnings;
        EXPECT_EQ(describe(DriveMap::parse(c.entries, ';', warnings)), c.want) << c.entries;
    }
}

TEST(DriveMapAdd, LetterOrderReplacementAndLettersOutsideAToZ)
{
    DriveMap map;
    map.add({'d', "/d", kDriveRemote, "net"});
    map.add({'C', "/c", kDriveFixed, ""});
    map.add({'D', "/d2", kDriveFixed, ""});
    map.add({'1', "/one", kDriveFixed, ""});
    map.add({'[', "/bracket", kDriveFixed, ""});
    // The second D replaces the first entirely, its type and label "net" included. "1" and "[",
    // the character just after "Z", are ignored.
    EXPECT_EQ(describe(map), "C=/c,3,;D=/d2,3,;");
    // find() ignores case and returns a pointer into the map's own list, where D stands second
    // after C.
    EXPECT_EQ(map.find('d'), &map.drives()[1]);
    EXPECT_EQ(map.find('E'), nullptr);
}

TEST(DriveMapDefaults, HomeMediaNetworkAndRoot)
{
    // The mount table writes a blank as the octal escape \040, which has to be decoded for both
    // root and label.
    const char* mounts = "sysfs /sys sysfs rw 0 0\n"
                         "/dev/sda1 / ext4 rw 0 0\n"
                         "server:/export /mnt/nfs nfs4 rw 0 0\n"
                         "/dev/sdb1 /media/ann/MY\\040STICK vfat rw 0 0\n"
                         "//nas/share /mnt/share cifs rw 0 0\n"
                         "/dev/sdc1 /run/media/ann/CARD exfat rw 0 0\n"
                         "/dev/sdd1 /media/bob/OTHER vfat rw 0 0\n"
                         "ann@host: /home/ann/remote fuse.sshfs rw 0 0\n"
                         "/dev/sdb1 /media/ann/MY\\040STICK vfat rw 0 0\n";
    DriveMap map = DriveMap::defaults("/home/ann", "ann", mounts);
    // C is the home directory and Z the root; removable media take letters from D on, followed by
    // network mounts. The sysfs line and bob's medium are passed over, and the repeated MY STICK
    // line gives one drive. Labels are the last part of the mount path.
    EXPECT_EQ(describe(map), "C=/home/ann,3,;D=/media/ann/MY STICK,2,MY STICK;E=/run/media/ann/CARD,2,CARD;"
                             "F=/mnt/nfs,4,nfs;G=/mnt/share,4,share;H=/home/ann/remote,4,remote;Z=/,3,;");
    // drive_type() takes a number counted from 0 for A, so 3 is D and 25 is Z; 26 lies past the
    // last letter.
    EXPECT_EQ(map.drive_type(0), kDriveNoRootDir);
    EXPECT_EQ(map.drive_type(3), kDriveRemovable);
    EXPECT_EQ(map.drive_type(6), kDriveRemote);
    EXPECT_EQ(map.drive_type(25), kDriveFixed);
    EXPECT_EQ(map.drive_type(26), kDriveNoRootDir);
}

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before the change, because setenv() may invalidate the pointer
        // from getenv().
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An unset variable is unset again, not left as an empty string.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DriveMapLoad, VariableThenDriveFileThenDefaults)
{
    TempDrives dirs;
    dirs.write("app/zuvdrive.ini", "; test drives\nK=/from/file,remote,FILE\n");
    dirs.mkdir("empty-app");
    dirs.write("comment-app/zuvdrive.ini", "; nothing but a comment\n");
    std::string app = dirs.path("app");
    std::ostringstream warnings;

    {
        ScopedEnv env("ZUV_DRIVES", "J=/from/env");
        // The result holds J alone: the first source that gives a drive is used by itself, not
        // merged with the drive file.
        EXPECT_EQ(describe(DriveMap::load(app, warnings)), "J=/from/env,3,;");
    }
    {
        ScopedEnv env("ZUV_DRIVES", nullptr);
        EXPECT_EQ(describe(DriveMap::load(app, warnings)), "K=/from/file,4,FILE;");
    }
    {
        // A source that gives no drive passes on to the next.
        ScopedEnv env("ZUV_DRIVES", "");
        EXPECT_EQ(describe(DriveMap::load(app, warnings)), "K=/from/file,4,FILE;");
    }
    // A missing drive file and one with nothing but a comment both lead to the defaults, where
    // HOME supplies the root of C.
    for (const char* dir : {"empty-app", "comment-app"}) {
        ScopedEnv env("ZUV_DRIVES", nullptr);
        ScopedEnv home("HOME", "/home/tester");
        DriveMap map = DriveMap::load(dirs.path(dir), warnings);
        ASSERT_NE(map.find('C'), nullptr) << dir;
        EXPECT_EQ(map.find('C')->root, "/home/tester");
        ASSERT_NE(map.find('z'), nullptr);
        EXPECT_EQ(map.find('Z')->root, "/");
    }
    // Moving on to the next source is normal and must not produce a warning.
    EXPECT_EQ(warnings.str(), "");
}

}  // namespace
}  // namespace zuv::platform
