// The whole listing of a large mixed directory, every row's cells, picture and names,
// against a fixed digest: 8.3 names, long names, letter-case twins, non-ASCII names,
// names a DOS path cannot carry, directories, hidden files and a comment file. The digest
// was taken from the listing as it stood before the listing was made faster; a mismatch
// writes the table to a file beside the test's drives so that it can be compared line by
// line with the table of an older build.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "comments/comment_key.h"
#include "listing/list_directory.h"
#include "listing/listing_rows.h"
#include "platform/text_codec.h"
#include "support/app_fixture.h"

namespace zuv::testing {
namespace {

// Control characters as \xNN, so that one row is one line.
std::string visible(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::uint64_t fnv1a(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

class WholeListingTest : public AppTest {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_old_tz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
        AppTest::SetUp();
    }
    void TearDown() override
    {
        AppTest::TearDown();
        if (m_old_tz)
            setenv("TZ", m_old_tz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // A file of `size` bytes modified at a time that depends on `n` only.
    void file(const fs::path& p, int n, int size)
    {
        write_file(p, std::string(std::size_t(size), 'x'));
        stamp(p, n);
    }
    void directory(const fs::path& p, int n)
    {
        fs::create_directories(p);
        stamp(p, n);
    }
    static void stamp(const fs::path& p, int n)
    {
        const timespec t{1577836800 + std::time_t(n) * 4391, 0};  // from 2020-01-01
        const timespec times[2] = {t, t};
        ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0) << p;
    }

    // 10,000 entries, and a comment file for part of them (CP932, CR LF).
    void make_directory(const fs::path& dir)
    {
        fs::create_directories(dir);
        std::string comments;
        auto comment = [&](const std::string& key, const std::string& text) {
            comments += key + " " + text + "\r\n";
        };
        static const char* const kExts[] = {"TXT", "EXE", "COM", "BAT", "DOC", "LZH", "", "C", "HTM"};
        int n = 0;
        for (int i = 0; i < 4000; ++i, ++n) {  // 8.3 names in either case
            const std::string ext = kExts[i % 9];
            char base[16];
            std::snprintf(base, sizeof base, i % 3 == 1 ? "f%05d" : "F%05d", i);
            const std::string name = ext.empty() ? base
                                                 : std::string(base) + "." + (i % 3 == 1 ? "txt" : ext);
            file(dir / name, n, i % 50);
            if (i % 2 == 0) {
                char key[16];
                std::snprintf(key, sizeof key, "F%05d   %-3s", i,
                              ext.empty() ? "" : (i % 3 == 1 ? "TXT" : ext.c_str()));
                comment(key, "comment " + std::to_string(i));
            }
        }
        for (int i = 0; i < 2000; ++i, ++n) {  // long names, some with several dots
            const std::string name = i % 4 == 0 ? "Long report " + std::to_string(i) + ".final.text"
                                                : "long name number " + std::to_string(i) + ".txt";
            file(dir / name, n, i % 30);
            if (i % 3 == 0)
                comment("\"" + name + "\"", "long " + std::to_string(i));
        }
        for (int i = 0; i < 600; ++i, n += 2) {  // twins in letter case
            const std::string upper = "TWIN" + std::to_string(i) + ".TXT";
            const std::string lower = "twin" + std::to_string(i) + ".txt";
            file(dir / upper, n, 1);
            file(dir / lower, n + 1, 2);
            char key[16];
            std::snprintf(key, sizeof key, "%-9s%-3s", ("TWIN" + std::to_string(i)).c_str(), "TXT");
            comment(key, "upper twin");
            if (i % 2)
                comment("\"" + lower + "\"", "lower twin");
        }
        for (int i = 0; i < 1200; ++i, ++n) {  // names outside ASCII
            std::string name;
            switch (i % 6) {
            case 0: name = "表" + std::to_string(i % 1000) + ".TXT"; break;  // 8.3 in CP932
            case 1: name = "日本語のファイル" + std::to_string(i) + ".doc"; break;
            case 2: name = "ｶﾅ" + std::to_string(i % 100000) + ".ﾃｷ"; break;
            case 3: name = "café " + std::to_string(i) + ".txt"; break;
            case 4: name = "emoji😀" + std::to_string(i) + ".txt"; break;  // no CP932 form
            case 5: name = "全" + std::to_string(i % 100) + ".全角"; break;
            }
            if (fs::exists(dir / name))
                continue;
            file(dir / name, n, i % 17);
            if (i % 2 == 0)
                comment(i % 6 == 0 ? RowKey(name) : "\"" + name + "\"", "日本語の説明 " + std::to_string(i));
        }
        for (int i = 0; i < 200; ++i, ++n) {  // names a DOS path cannot carry, control characters
            const std::string name = i % 2 ? "time 10:" + std::to_string(i) + ".txt"
                                           : std::string("\x01") + "ctl" + std::to_string(i);
            file(dir / name, n, 3);
        }
        for (int i = 0; i < 200; ++i, ++n)  // hidden files: never listed
            file(dir / (".hidden" + std::to_string(i)), n, 1);
        for (int i = 0; i < 1000; ++i, ++n) {  // directories
            std::string name;
            switch (i % 5) {
            case 0: name = "DIR" + std::to_string(i); break;
            case 1: name = "sub" + std::to_string(i) + ".d"; break;
            case 2: name = "Long directory " + std::to_string(i); break;
            case 3: name = "フォルダ" + std::to_string(i); break;
            case 4: name = "Dir" + std::to_string(i - 4); break;  // a twin of DIR<i-4>
            }
            directory(dir / name, n);
            if (i % 4 == 0)
                comment(i % 5 == 2 || i % 5 == 3 ? "\"" + name + "\"" : "DIR" + std::to_string(i),
                        "dir " + std::to_string(i));
        }
        comment("NOSUCH   TXT", "a comment without its file");
        write_file(dir / "zuvi.dat", platform::utf8_to_cp932_lossy(comments));
        stamp(dir / "zuvi.dat", n);
    }

    std::string table()
    {
        const auto& s = listing();
        std::string out;
        for (int r = 0; r < grid().rows(); ++r) {
            for (int c = 0; c < 5; ++c)
                out += visible(cell(r, c)) + "\t";
            out += grid().cell_picture(r, 1) + "\t";
            if (r < s.NumRows())
                out += visible(s.FileName(r)) + "\t" + visible(s.RowKey(r)) + "\t" + visible(s.host_name(r)) +
                       "\t" + (s.case_twin(r) ? "twin" : "");
            out += "\n";
        }
        return out;
    }

    void expect_digest(const std::string& text, std::uint64_t expected, const std::string& what)
    {
        const std::uint64_t got = fnv1a(text);
        if (got == expected)
            return;
        const fs::path dump = fs::temp_directory_path() / ("zuv-whole-listing-" + what + ".txt");
        std::ofstream(dump, std::ios::binary) << text;
        ADD_FAILURE() << what << ": digest " << std::hex << got << " differs from " << expected
                      << "; the table is in " << dump;
    }

private:
    std::optional<std::string> m_old_tz;
};

TEST_F(WholeListingTest, EveryRowOfAMixedDirectoryStaysAsItWas)
{
    write_file(app_dir() / "zuv.ini", "[ZUV.INI]\r\nSubDir = True\r\n");
    const fs::path dir = drive_root('C') / "MIXED";
    make_directory(dir);
    start_main(dir);
    ASSERT_GT(listing().NumRows(), 9000);
    // As shown after the listing: sizes and dates of the first rows only.
    expect_digest(table(), 0x85ea950701726a72ull, "listed");
    // And with every size and date filled on demand.
    complete_sizes_and_dates(0, listing().NumRows() - 1);
    expect_digest(table(), 0x2e50862564e2308cull, "completed");
    // A second listing of the same directory gives the same table.
    ListDirectory("*.*");
    complete_sizes_and_dates(0, listing().NumRows() - 1);
    expect_digest(table(), 0x2e50862564e2308cull, "completed");
}

}  // namespace
}  // namespace zuv::testing
