// Archive names that are no archive file: a FIFO (which a blocking open would wait on for
// good), a device and a directory give result 2 at once for every command and are left as
// they are; an archive name holding a wildcard is refused, not made as a file of that name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "lha/lha_harness.h"

namespace lha_test {
namespace {

// Runs `command`. A call that has not returned after a few seconds waits on the FIFO
// `fifo`: a writer that comes and goes lets its open return, so that the test fails instead
// of hanging, and `waited` says so.
LhaRun lha_beside_fifo(const std::string& command, const fs::path& fifo, bool& waited)
{
    auto run = std::async(std::launch::async, [command] { return lha(command); });
    waited = false;
    while (run.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        // The open succeeds only while a reader is in the FIFO's open.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            waited = true;
            ::close(fd);
        }
    }
    return run.get();
}

TEST_F(LhaTest, EveryCommandAnswersAtOnceForAFifoOrADevice)
{
    write_file(m_dir / "A.TXT", "a");
    fs::create_directories(m_dir / "OUT");
    ASSERT_EQ(::mkfifo((m_dir / "P.LZH").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", m_dir / "DEV.LZH");
    for (std::string name : {"P", "DEV"}) {
        for (std::string command :
             {"x " + name + ".LZH OUT\\", "x " + name + " OUT\\", "l " + name + ".LZH", "t " + name + ".LZH",
              "a " + name + ".LZH A.TXT", "a " + name + " A.TXT"}) {
            SCOPED_TRACE(command);
            bool waited = false;
            LhaRun r = lha_beside_fifo(command, m_dir / "P.LZH", waited);
            EXPECT_FALSE(waited) << "the call waited on the FIFO";
            EXPECT_EQ(r.result, 2) << r.report;
            EXPECT_NE(r.report.find(name + ".LZH: 通常のファイルではありません"), std::string::npos)
                << r.report;
        }
    }
    // Nor does a FIFO wait as the destination.
    write_file(m_dir / "IN.LZH", level2_member({.raw_name = "IN.TXT", .data = "in"}) + '\0');
    bool waited = false;
    LhaRun r = lha_beside_fifo("x IN.LZH P.LZH\\", m_dir / "P.LZH", waited);
    EXPECT_FALSE(waited) << "the call waited on the FIFO";
    EXPECT_EQ(r.result, 2) << r.report;
    fs::remove(m_dir / "IN.LZH");

    EXPECT_TRUE(fs::is_fifo(m_dir / "P.LZH"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "DEV.LZH"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_empty(m_dir / "OUT"));
    EXPECT_EQ(tree_of(m_dir).size(), 1u) << "a temporary file was left";
}

TEST_F(LhaTest, ADirectoryIsNoArchive)
{
    write_file(m_dir / "A.TXT", "a");
    fs::create_directories(m_dir / "D.LZH");
    for (std::string command : {"x D.LZH OUT\\", "l D.LZH", "t D", "a D.LZH A.TXT"}) {
        LhaRun r = lha(command);
        EXPECT_EQ(r.result, 2) << command << "\n" << r.report;
        EXPECT_NE(r.report.find("D.LZH: ディレクトリです。書庫ではありません"), std::string::npos)
            << command << "\n"
            << r.report;
    }
    EXPECT_TRUE(fs::is_empty(m_dir / "D.LZH"));
}

TEST_F(LhaTest, AddRefusesAnArchiveNameWithAWildcard)
{
    write_file(m_dir / "A.TXT", "a");
    write_file(m_dir / "ARC.LZH", "");
    fs::create_directories(m_dir / "SUB");
    struct Case {
        std::string command;
        std::string shown;  // the archive name as the report gives it
    } cases[] = {
        {"a *.LZH A.TXT", "*.LZH"},
        {"a * A.TXT", "*.LZH"},
        {"a AR?.LZH A.TXT", "AR?.LZH"},
        {"a SUB\\N*W A.TXT", "SUB\\N*W.LZH"},
    };
    for (const auto& c : cases) {
        LhaRun r = lha(c.command);
        EXPECT_EQ(r.result, 2) << c.command << "\n" << r.report;
        EXPECT_EQ(r.report, c.shown + ": 書庫の名前にワイルドカード (* ?) は使えません\n") << c.command;
    }
    // Nothing was made, and ARC.LZH, which "AR?.LZH" would match, is as it was.
    EXPECT_EQ(tree_of(m_dir),
              (std::vector<std::pair<std::string, std::string>>{{"A.TXT", "a"}, {"ARC.LZH", ""}}));
    EXPECT_TRUE(fs::is_empty(m_dir / "SUB"));
}

}  // namespace
}  // namespace lha_test
