// The shared library as the program sees it: exactly the three C entry points are exported
// (no C++ symbol of the library or of its private platform copy can be bound by the program
// instead), and the two modes are accepted and remembered.
#include <set>
#include <sstream>
#include <type_traits>

#include "lha/lha_harness.h"
#include "lha/public/lha.h"
#include "platform/lha_library.h"

namespace lha_test {
namespace {

// The loader's function types are those of the library's header.
using zuv::platform::LhaLibrary;
static_assert(std::is_same_v<decltype(LhaLibrary::run), decltype(&LHA)>);
static_assert(std::is_same_v<decltype(LhaLibrary::set_cursor_mode), decltype(&LhaSetCursorMode)>);
static_assert(std::is_same_v<decltype(LhaLibrary::set_background_mode), decltype(&LhaSetBackGroundMode)>);

TEST(LhaLibrary, ExportsOnlyItsThreeEntryPoints)
{
    std::string out;
    ASSERT_EQ(run_in(bin_dir(), "nm -D --defined-only liblha.so", &out), 0) << out;
    std::set<std::string> exported;
    std::istringstream lines(out);
    std::string address, kind, name;
    while (lines >> address >> kind >> name)
        exported.insert(name);
    EXPECT_EQ(exported, (std::set<std::string>{"LHA", "LhaSetBackGroundMode", "LhaSetCursorMode"}));
}

TEST(LhaLibrary, ModesAreAcceptedAndRemembered)
{
    EXPECT_EQ(lha_set_cursor_mode(1), 0);
    EXPECT_EQ(lha_set_cursor_mode(1), 1);
    EXPECT_EQ(lha_set_background_mode(0), 0);
    EXPECT_EQ(lha_set_background_mode(5), 0);
    EXPECT_EQ(lha_set_background_mode(0), 5);
}

}  // namespace
}  // namespace lha_test
