// A source that another program changes while it is copied: every copy (by path, into a
// new name or over an old file, and in a run between held directories) fails with 57,
// names no half-made file and leaves an old target as it was; a move across file systems
// keeps the changed source. The change comes right after the first data is copied.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "host_files.h"
#include "platform/directory_copy.h"
#include "platform/dos_fs.h"
#include "source_change.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

const std::string kOld = "old source bytes";

// The new bytes of each kind of change: the same length but for the first (a replacement
// keeps the time too, so that only its identity tells).
std::string new_bytes(Rewrite how)
{
    switch (how) {
    case Rewrite::kOtherLength: return "a new and longer source file";
    case Rewrite::kSameLength: return "NEW SOURCE BYTES";
    case Rewrite::kReplacedByRename: return "REPLACEMENT BYTE";
    }
    return "";
}

class ChangingSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_c = m_drives.add('C');
        m_drives.write("C/SRC/A.TXT", kOld);
        m_drives.write("C/OUT/A.TXT", "the old target");
        m_drives.mkdir("C/OUT/NEW");
        m_drives.install();
        timespec times[2] = {{762844029, 0}, {762844029, 0}};
        utimensat(AT_FDCWD, (m_c + "/SRC/A.TXT").c_str(), times, 0);
    }

    std::string source() const { return m_c + "/SRC/A.TXT"; }

    TempDrives m_drives;
    std::string m_c;
};

TEST_F(ChangingSourceTest, EveryCopyFailsWith57AndNamesNoHalfMadeFile)
{
    struct Way {
        const char* name;
        const char* target;  // below C, the old target when it exists
        std::function<Status()> copy;
    } ways[] = {
        {"copy_file into a new name", "OUT/NEW/A.TXT",
         [] { return dos().copy_file("C:\\SRC\\A.TXT", "C:\\OUT\\NEW\\A.TXT"); }},
        {"copy_file over an old file", "OUT/A.TXT",
         [] { return dos().copy_file("C:\\SRC\\A.TXT", "C:\\OUT\\A.TXT"); }},
        {"copy_file_as into a new name", "OUT/NEW/A.TXT",
         [] { return dos().copy_file_as("C:\\SRC\\A.TXT", "C:\\OUT\\NEW", "A.TXT"); }},
        {"a held run into a new name", "OUT/NEW/A.TXT",
         [] {
             Result<DirectoryCopy> run = dos().directory_copy("C:\\SRC", "C:\\OUT\\NEW");
             return run ? run->copy_new("A.TXT", "A.TXT") : Status::failure(run.error());
         }},
        {"a held run over an old file", "OUT/A.TXT",
         [] {
             Result<DirectoryCopy> run = dos().directory_copy("C:\\SRC", "C:\\OUT");
             return run ? run->copy("A.TXT", "A.TXT") : Status::failure(run.error());
         }},
    };
    for (const Way& way : ways) {
        for (Rewrite how : {Rewrite::kOtherLength, Rewrite::kSameLength, Rewrite::kReplacedByRename}) {
            SCOPED_TRACE(std::string(way.name) + ", the source " + rewrite_name(how));
            m_drives.write("C/SRC/A.TXT", kOld);
            const bool had_target = std::string(way.target) == "OUT/A.TXT";
            const std::vector<std::string> out_before = host_names(m_c + "/OUT");
            const std::vector<std::string> new_before = host_names(m_c + "/OUT/NEW");
            Status copied;
            {
                SourceChange during(source(), [&] { rewrite(source(), how, new_bytes(how)); });
                copied = way.copy();
                EXPECT_TRUE(during.happened());
            }
            EXPECT_EQ(copied.error(), kDeviceIoError);
            EXPECT_EQ(slurp(source()), new_bytes(how));
            EXPECT_EQ(host_names(m_c + "/OUT"), out_before);
            EXPECT_EQ(host_names(m_c + "/OUT/NEW"), new_before);
            if (had_target) {
                EXPECT_EQ(slurp(m_c + "/" + way.target), "the old target");
            }
        }
    }
    // Unchanged, the same copies succeed.
    m_drives.write("C/SRC/A.TXT", kOld);
    EXPECT_TRUE(dos().copy_file("C:\\SRC\\A.TXT", "C:\\OUT\\NEW\\A.TXT"));
    EXPECT_EQ(slurp(m_c + "/OUT/NEW/A.TXT"), kOld);
}

// A move to another file system copies; a source changed meanwhile is neither deleted nor
// left half-copied. /dev/shm stands for the other file system where the system has one.
TEST_F(ChangingSourceTest, AMoveAcrossFileSystemsKeepsAChangedSource)
{
    struct stat shm {
    }, here{};
    if (stat("/dev/shm", &shm) != 0 || stat(m_c.c_str(), &here) != 0 || shm.st_dev == here.st_dev ||
        access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/shm on another file system";
    std::string pattern = "/dev/shm/zuv-move-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string other = pattern;
    m_drives.map().add({'E', other, kDriveFixed, ""});
    m_drives.install();
    for (Rewrite how : {Rewrite::kOtherLength, Rewrite::kSameLength, Rewrite::kReplacedByRename}) {
        SCOPED_TRACE(std::string("the source ") + rewrite_name(how));
        m_drives.write("C/SRC/A.TXT", kOld);
        Status moved;
        {
            SourceChange during(source(), [&] { rewrite(source(), how, new_bytes(how)); });
            moved = dos().move_file("C:\\SRC\\A.TXT", "E:\\A.TXT", false);
            EXPECT_TRUE(during.happened());
        }
        EXPECT_EQ(moved.error(), kDeviceIoError);
        EXPECT_EQ(slurp(source()), new_bytes(how));
        EXPECT_EQ(host_names(other), std::vector<std::string>{});
    }
    m_drives.write("C/SRC/A.TXT", kOld);
    EXPECT_TRUE(dos().move_file("C:\\SRC\\A.TXT", "E:\\A.TXT", false));
    EXPECT_EQ(slurp(other + "/A.TXT"), kOld);
    EXPECT_FALSE(std::filesystem::exists(source()));
    std::filesystem::remove_all(other);
}

}  // namespace
}  // namespace zuv::platform
