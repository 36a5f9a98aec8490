// DOS path texts: joining, parent, last component, components, the trailing "\" and the
// drive letter, with roots and bare names at the edges.
#include <gtest/gtest.h>

#include "platform/dos_path.h"

namespace zuv::platform {
namespace {

// Checks functions that work on the text of DOS paths alone; no drives are set up for them. Most
// tests run a table of paths through one or two functions, with the weight on the edges: a drive's
// root, a lone backslash, a bare name and the empty text.
TEST(DosPath, JoinAddsOneBackslash)
{
    struct Case {
        const char* dir;
        const char* name;
        const char* joined;
    };
    // An empty directory is treated like any text without a backslash at its end, so "" and
    // win.ini give \win.ini, a path from the root.
    for (const Case& c :
         {Case{"C:\\", "A", "C:\\A"}, Case{"C:\\X", "A", "C:\\X\\A"}, Case{"C:\\X\\", "*.*", "C:\\X\\*.*"},
          Case{"\\", "A", "\\A"}, Case{"", "win.ini", "\\win.ini"}, Case{"SUB", "A.TXT", "SUB\\A.TXT"}})
        EXPECT_EQ(join_dos_path(c.dir, c.name), c.joined) << c.dir << " + " << c.name;
}

TEST(DosPath, ParentAndLastComponent)
{
    struct Case {
        const char* path;
        const char* parent;
        const char* last;
    };
    // The parent keeps its backslash only at a root: C:\A gives C:\, but C:\A\B gives C:\A. After
    // a trailing backslash the last component is empty.
    for (const Case& c : {Case{"C:\\A\\B", "C:\\A", "B"}, Case{"C:\\A", "C:\\", "A"}, Case{"C:\\", "", ""},
                          Case{"\\A", "\\", "A"}, Case{"\\", "", ""}, Case{"A\\B", "A", "B"},
                          Case{"NAME.TXT", "", "NAME.TXT"}, Case{"C:\\A\\", "C:\\A", ""}}) {
        EXPECT_EQ(dos_parent(c.path), c.parent) << c.path;
        EXPECT_EQ(last_dos_component(c.path), c.last) << c.path;
    }
}

TEST(DosPath, ComponentsSkipEmptyPieces)
{
    // The drive counts as a component, while doubled and trailing backslashes add none.
    EXPECT_EQ(dos_components("C:\\A\\\\B\\"), (std::vector<std::string>{"C:", "A", "B"}));
    EXPECT_EQ(dos_components("SUB\\X.TXT"), (std::vector<std::string>{"SUB", "X.TXT"}));
    EXPECT_TRUE(dos_components("\\").empty());
    EXPECT_TRUE(dos_components("").empty());
}

TEST(DosPath, TrailingBackslashAddedOnceAndRemovedExceptAtARoot)
{
    struct Case {
        const char* path;
        const char* with;
        const char* without;
    };
    // Adding looks only at the last character, so C: becomes the root C:\. Removing takes every
    // trailing backslash but stops at a root. A "/" is not a separator here.
    for (const Case& c : {Case{"C:\\ZUV", "C:\\ZUV\\", "C:\\ZUV"}, Case{"C:\\ZUV\\", "C:\\ZUV\\", "C:\\ZUV"},
                          Case{"C:\\", "C:\\", "C:\\"}, Case{"\\", "\\", "\\"}, Case{"", "\\", ""},
                          Case{"C:", "C:\\", "C:"}, Case{"C:\\A\\\\", "C:\\A\\\\", "C:\\A"},
                          Case{"SUB\\", "SUB\\", "SUB"}, Case{"/zuv/", "/zuv/\\", "/zuv/"}}) {
        EXPECT_EQ(with_trailing_backslash(c.path), c.with) << c.path;
        EXPECT_EQ(without_trailing_backslash(c.path), c.without) << c.path;
    }
}

TEST(DosPath, RootsAndDriveLetters)
{
    struct Case {
        const char* path;
        bool root;
        char drive;
    };
    // C: alone is no root, since it stands for the drive's current directory. The letter comes
    // back in upper case, or as 0 when there is none.
    for (const Case& c : {Case{"C:\\", true, 'C'}, Case{"d:\\", true, 'D'}, Case{"\\", true, 0},
                          Case{"C:", false, 'C'}, Case{"e:SUB", false, 'E'}, Case{"C:\\A", false, 'C'},
                          Case{"1:\\", false, 0}, Case{"AB", false, 0}, Case{"", false, 0}}) {
        EXPECT_EQ(is_dos_root(c.path), c.root) << c.path;
        EXPECT_EQ(dos_drive_letter(c.path), c.drive) << c.path;
    }
}

// The one rule of copy, move and the search window's copy: only a drive letter alone
// becomes a drive; any other text ending in neither "\" nor ":" becomes a directory.
TEST(DosPath, TargetIsMadeReadyForAFileName)
{
    struct Case {
        const char* target;
        const char* normalised;
    };
    // The case of the letter is kept. An empty target stays empty, as a backslash would turn it
    // into the root.
    for (const Case& c : {Case{"d", "d:"}, Case{"D", "D:"}, Case{"d:", "d:"}, Case{"d:\\", "d:\\"},
                          Case{"d:\\OUT", "d:\\OUT\\"}, Case{"OUT", "OUT\\"}, Case{".", ".\\"},
                          Case{"1", "1\\"}, Case{"", ""}})
        EXPECT_EQ(normalise_target(c.target), c.normalised) << c.target;
}

}  // namespace
}  // namespace zuv::platform
