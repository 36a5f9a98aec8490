// The library's exported interface: only the documented names, the record's layout, and
// the initialisation and exit entries.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <set>
#include <string>
#include <type_traits>

#include "dirkit/dirkit_loader.h"
#include "platform/shared_library.h"

namespace dirkit_test {
namespace {

// The loader's function types are those of the library's header.
using zuv::platform::DirkitLibrary;
// The exports are looked up by name at run time, where nothing checks their types. These
// comparisons stop the build if a member of the loader and its function in the header drift apart.
static_assert(std::is_same_v<decltype(DirkitLibrary::find_first), decltype(&FINDFIRST)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::find_next), decltype(&FINDNEXT)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::get_ffblk), decltype(&GETFFBLK)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::set_ffblk), decltype(&SETFFBLK)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::get_long_name), decltype(&GETLONGNAME)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::space_to_tab), decltype(&SPACE2TAB)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::tab_to_space), decltype(&TAB2SPACE)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::lib_main), decltype(&LIBMAIN)>);
static_assert(std::is_same_v<decltype(DirkitLibrary::exit_procedure), decltype(&WEP)>);

TEST(Exports, OnlyTheDocumentedNamesAreExported)
{
    const std::string command = "nm -D --defined-only '" + library_path() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        // The name is the last word of a line of nm output. If a line has no blank, rfind returns
        // npos, adding 1 wraps to 0, and the whole line is taken.
        names.insert(text.substr(text.rfind(' ') + 1));
    }
    // A failed nm would leave an empty or partial list, so its exit status is checked before the
    // names are compared.
    ASSERT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(names, (std::set<std::string>{"FINDFIRST", "FINDNEXT", "GETFFBLK", "SETFFBLK", "GETLONGNAME",
                                            "SPACE2TAB", "TAB2SPACE", "LIBMAIN", "WEP"}));
}

TEST(Exports, TheFindRecordHasTheDosLayout)
{
    // The 4-byte size at offset 26 is not aligned, so the record has to be packed. The name takes
    // the last 13 bytes: 8.3 with its dot, and the final zero.
    EXPECT_EQ(sizeof(ffblk), 43u);
    EXPECT_EQ(offsetof(ffblk, ff_attrib), 21u);
    EXPECT_EQ(offsetof(ffblk, ff_ftime), 22u);
    EXPECT_EQ(offsetof(ffblk, ff_fdate), 24u);
    EXPECT_EQ(offsetof(ffblk, ff_fsize), 26u);
    EXPECT_EQ(offsetof(ffblk, ff_name), 30u);

    // Each field has the highest value of a valid stamp: 23:59:58 on 31 December 2107, with
    // seconds in units of two and years from 1980. The time fills the low 16 bits and the date the
    // high 16.
    uftime t{};
    t.ft.ft_tsec = 29;
    t.ft.ft_min = 59;
    t.ft.ft_hour = 23;
    t.ft.ft_day = 31;
    t.ft.ft_month = 12;
    t.ft.ft_year = 127;
    EXPECT_EQ(t.u, (23u << 11 | 59u << 5 | 29u) | (127u << 9 | 12u << 5 | 31u) << 16);
}

TEST(Exports, InitialisationAndExitSucceed)
{
    EXPECT_EQ(dirkit().lib_main(1, 2, 0, ""), 1);
    EXPECT_EQ(dirkit().lib_main(1, 2, 4096, nullptr), 1);
    EXPECT_EQ(dirkit().exit_procedure(0), 1);
}

TEST(Exports, AMissingExportIsReportedWithTheFile)
{
    const zuv::platform::SharedLibrary library("libdirkit.so");
    // Equal addresses show that this object and the loader share one copy of the library, and so
    // one find record.
    EXPECT_EQ(library.function<decltype(&FINDFIRST)>("FINDFIRST"), dirkit().find_first)
        << "the library is loaded once";
    try {
        library.address("FINDLAST");
        // Reached only if address returns instead of throwing.
        FAIL() << "found an export the library does not have";
    } catch (const zuv::platform::LibraryError& e) {
        EXPECT_EQ(std::string(e.what()), library_path() + " has no export FINDLAST");
    }
}

}  // namespace
}  // namespace dirkit_test
