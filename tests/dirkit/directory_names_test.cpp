// A directory's names as the library reads them carry the short names of the DOS name rules
// (platform::short_names over all of the directory's names), in name order: aliases
// numbered past names already taken, past ten and a hundred, cut without splitting a UTF-8
// character, and names that fit 8.3 kept as they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dirkit/directory_names.h"
#include "dirkit/dirkit_loader.h"
#include "platform/dos_names.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;
using zuv::dirkit::Names;

std::vector<std::string> numbered(const std::string& head, int count, const std::string& tail)
{
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(head + std::to_string(i) + tail);
    return out;
}

TEST(DirectoryNames, ReadNamesCarryTheAliasesOfTheNameRules)
{
    struct Case {
        const char* directory;
        std::vector<std::string> names;
    };
    std::vector<Case> cases = {
        {"TAKEN", numbered("Long File Name ", 12, ".txt")},
        {"PREFIX", numbered("Common prefix ", 120, ".txt")},
        {"MIXED",
         {"データファイル.text", "日本語の名前.html", "ａｂｃ.テキスト", ".bashrc", "...x", "x.y.z", "trail.",
          "sp ace.c", "a+b=c.txt", "abcdefghi", "NAME.TOOLONG", "ab~c.txt", "a.txt", "A.TXT", "README",
          "-x-.c", "[a].b", "long name.ééé", "aデータ long.txt"}},
        {"FITTING", {"A~1", "b~2.txt", "C.D", "e"}},
    };
    for (const char* taken : {"LONGFI~1.TXT", "longfi~3.txt", "LONGF~10.TXT"})
        cases[0].names.push_back(taken);
    for (const char* taken : {"COMMON~5.TXT", "COMMO~10.TXT", "COMM~100.TXT"})
        cases[1].names.push_back(taken);

    dirkit();  // maps the drives
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        const fs::path dir = fresh_dir(c.directory);
        for (const std::string& name : c.names)
            make_file(dir / name);
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        Names read;
        ASSERT_TRUE(read.read(fd));
        ::close(fd);

        std::vector<std::string> host_names;
        for (const Names::Name& n : read.names())
            host_names.emplace_back(read.host_name(n));
        ASSERT_EQ(host_names.size(), c.names.size());
        const std::vector<std::string> expected = zuv::platform::short_names(host_names);
        std::vector<std::string> shorts;
        for (std::size_t i = 0; i < host_names.size(); ++i) {
            EXPECT_EQ(std::string(Names::short_name(read.names()[i])), expected[i]) << host_names[i];
            shorts.push_back(expected[i]);
        }
        EXPECT_TRUE(std::is_sorted(shorts.begin(), shorts.end(), zuv::dirkit::listed_before));
    }
}

}  // namespace
}  // namespace dirkit_test
