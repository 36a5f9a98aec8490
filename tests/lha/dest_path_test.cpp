// Member paths made relative to the destination and checked before extraction: a leading
// root or drive is removed, while "..", a drive left after that, a NUL or a "/" inside one
// component (which the host would take as more than one) are refused.
#include <gtest/gtest.h>

#include "lha/dest_tree.h"

namespace lha_test {
namespace {

using zuv::lha::MemberPath;

TEST(DestPath, LeadingRootsAreRemovedAndWhatIsLeftIsChecked)
{
    struct Case {
        std::vector<std::string> parts;
        bool absolute;
        bool stripped;
        std::string display;  // after stripping
        std::string refused;  // a piece of the reason, "" when the path may be extracted
    } cases[] = {
        {{"A", "B.TXT"}, false, false, "A\\B.TXT", ""},
        {{"A", "B.TXT"}, true, true, "A\\B.TXT", ""},
        {{"C:", "B.TXT"}, false, true, "B.TXT", ""},
        {{"z:B.TXT"}, false, true, "B.TXT", ""},
        {{"C:"}, false, true, "", "名前が空です"},
        {{"C:D:", "B.TXT"}, false, true, "D:\\B.TXT", "ドライブ名"},
        {{"1:", "B.TXT"}, false, false, "1:\\B.TXT", ""},
        {{"A", "C:", "B.TXT"}, false, false, "A\\C:\\B.TXT", ""},
        {{"..", "B.TXT"}, true, true, "..\\B.TXT", "「..」"},
        {{"A", "x/../../B.TXT"}, false, false, "A\\x/../../B.TXT", "「/」"},
        {{"A", std::string("N\0L", 3)}, false, false, "A\\" + std::string("N\0L", 3), "NUL"},
    };
    for (const auto& c : cases) {
        MemberPath path{c.parts, c.absolute, ""};
        for (const auto& part : c.parts)
            path.display += (path.display.empty() ? "" : "\\") + part;
        EXPECT_EQ(zuv::lha::strip_leading_root(path), c.stripped) << c.display;
        EXPECT_FALSE(path.absolute);
        EXPECT_EQ(path.display, c.display);
        std::string reason = zuv::lha::unsafe_path_reason(path);
        if (c.refused.empty())
            EXPECT_EQ(reason, "") << c.display;
        else
            EXPECT_NE(reason.find(c.refused), std::string::npos) << c.display << ": " << reason;
    }
}

}  // namespace
}  // namespace lha_test
