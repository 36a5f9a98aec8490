// write_new_file: a new file named only when complete, by each way of naming it (an
// unnamed file linked through /proc or by its descriptor, a named temporary renamed), and
// the fallback from an unnamed file that cannot be linked to the named way (which copies
// the source again from its start). Each way keeps
// a name taken while the file is written, and leaves nothing behind when it fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "host_files.h"
#include "platform/dos_fs_host.h"
#include "platform/new_file.h"
#include "temp_drives.h"

namespace zuv::platform {
namespace {

struct Way {
    const char* what;
    NewFileWays ways;
    bool fills_twice;  // the unnamed file is written, cannot be linked, and dropped
    NewFileWays ways_after;
};

const Way kWays[] = {
    {"unnamed, linked through /proc", {true, true, true}, false, {true, true, true}},
    {"unnamed, linked by descriptor", {true, false, true}, false, {true, false, true}},
    {"unnamed, no way to link it: named", {true, false, false}, true, {false, false, false}},
    {"named temporary", {false, true, true}, false, {false, true, true}},
};

class NewFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = m_drives.mkdir("D");
        m_dir_fd = open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(m_dir_fd, 0);
    }
    void TearDown() override { close(m_dir_fd); }

    TempDrives m_drives;
    std::string m_dir;
    int m_dir_fd = -1;
};

TEST_F(NewFile, EachWayWritesTheWholeFileWithItsModeAndDate)
{
    // The content is a copy of a source file, which a second fill copies again from its start.
    const int source = open(m_drives.write("source.txt", "whole").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(source, 0);
    const bool may_link_by_descriptor = geteuid() == 0;  // AT_EMPTY_PATH needs CAP_DAC_READ_SEARCH
    const timespec mtime{762844029, 0};
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        NewFileWays ways = way.ways;
        int fills = 0;
        const std::string name = std::string("new ") + std::to_string(&way - kWays) + ".txt";
        FileFinish finish{0640, true, &mtime, true};
        ASSERT_EQ(write_new_file(m_dir_fd, name, finish, ways,
                                 [&](int fd) {
                                     ++fills;
                                     return copy_file_data(source, fd);
                                 }),
                  0);
        EXPECT_EQ(slurp(m_dir + "/" + name), "whole");
        EXPECT_EQ(mode_of(m_dir + "/" + name), 0640u);
        EXPECT_EQ(mtime_of(m_dir + "/" + name), 762844029);
        if (may_link_by_descriptor) {
            EXPECT_EQ(fills, way.fills_twice ? 2 : 1);
            EXPECT_EQ(ways.unnamed, way.ways_after.unnamed);
            EXPECT_EQ(ways.link_by_proc, way.ways_after.link_by_proc);
            EXPECT_EQ(ways.link_by_descriptor, way.ways_after.link_by_descriptor);
        }
    }
    EXPECT_EQ(host_names(m_dir),
              (std::vector<std::string>{"new 0.txt", "new 1.txt", "new 2.txt", "new 3.txt"}));
    close(source);
}

TEST_F(NewFile, ANameTakenMeanwhileIsKeptAndReported)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        NewFileWays ways = way.ways;
        const std::string taken = m_dir + "/taken.txt";
        std::filesystem::remove(taken);
        // Another writer makes the name while this file is being written.
        int err = write_new_file(m_dir_fd, "taken.txt", FileFinish{}, ways, [&](int fd) {
            m_drives.write("D/taken.txt", "the other writer's");
            return write(fd, "ours", 4) == 4 ? 0 : errno;
        });
        EXPECT_EQ(err, EEXIST);
        EXPECT_EQ(slurp(taken), "the other writer's");
        EXPECT_EQ(host_names(m_dir), std::vector<std::string>{"taken.txt"});  // no temporary left
    }
}

TEST_F(NewFile, AFailedWriteLeavesNoFile)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        NewFileWays ways = way.ways;
        int err = write_new_file(m_dir_fd, "partial.txt", FileFinish{}, ways,
                                 [](int fd) { return write(fd, "part", 4) == 4 ? ENOSPC : errno; });
        EXPECT_EQ(err, ENOSPC);
        EXPECT_TRUE(host_names(m_dir).empty());
    }
}

}  // namespace
}  // namespace zuv::platform
