// Enumerations through the built library as the search window uses them: name order,
// "." and "..", the directory filter of mode 10, parking and restoring the find record
// around nested walks, long names walked by their aliases, and relative paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dirkit/dirkit_loader.h"

namespace dirkit_test {
namespace {
namespace fs = std::filesystem;

// Collects the names of one enumeration in the order the library gives them. The loop tests for -1
// because 0 is a valid result: it is what a plain file returns. The mode is passed to find_first
// alone and stays in force for the find_next calls.
std::vector<std::string> names(int mode, const std::string& path)
{
    std::vector<std::string> out;
    for (Found f = find_first(mode, path); f.result != -1; f = find_next())
        out.push_back(name_of(f.line));
    return out;
}

// C:\WALK: files and directories three levels deep, a hidden directory, a hidden file, a
// long-named directory and a directory whose name matches the pattern.
void make_walk_tree()
{
    const fs::path w = fresh_dir("WALK");
    // create_directories makes the parents too, so "A/AA/AAA" also yields A and A/AA. X.TXT is a
    // directory that fits "*.TXT", so a walk has to go by attributes and not by the name.
    for (const char* d : {"A/AA/AAA", "A/AB", "B", "EMPTY", ".hid", "Long Folder", "X.TXT"})
        fs::create_directories(w / d);
    for (const char* f :
         {"ROOT.TXT", "ROOT.DOC", "A/A1.TXT", "A/A2.DOC", "A/AA/AA1.TXT", "A/AA/AAA/DEEP.TXT", "A/AB/AB.TXT",
          "B/B.TXT", "B/.secret.txt", ".hid/HIDDEN.TXT", "Long Folder/inner.txt", "X.TXT/IN.TXT"})
        make_file(w / f);
}

TEST(FindWalk, EntriesComeInNameOrderWithDotEntriesBelowARoot)
{
    const fs::path dir = fresh_dir("ORDER");
    // The names are made out of order and in mixed case. Expecting "_X" last shows that names
    // compare as upper case: '_' is 0x5F, above 'Z' (0x5A) but below 'a' (0x61), so comparing in
    // lower case would put it before A.TXT.
    for (const char* f : {"b.txt", "C.TXT", "A.TXT", "_X", "1"})
        make_file(dir / f);
    fs::create_directory(dir / "Dir");
    EXPECT_EQ(names(0, "C:\\ORDER\\*.*"),
              (std::vector<std::string>{".", "..", "1", "A.TXT", "b.txt", "C.TXT", "Dir", "_X"}));
    EXPECT_EQ(names(0, "C:\\order\\?.txt"), (std::vector<std::string>{"A.TXT", "b.txt", "C.TXT"}));
    // Without a dot the pattern asks for a blank extension, which drops the three .TXT files;
    // "*.*" above takes names with and without one.
    EXPECT_EQ(names(0, "C:\\ORDER\\*"), (std::vector<std::string>{".", "..", "1", "Dir", "_X"}));

    fs::remove_all(drive_d());
    fs::create_directories(drive_d() / "B");
    make_file(drive_d() / "A.TXT");
    EXPECT_EQ(names(0, "D:\\*.*"), (std::vector<std::string>{"A.TXT", "B"}));
}

TEST(FindWalk, QuestionMarksAlsoMatchTheBlankPaddingOfTheEightThreeForm)
{
    const fs::path dir = fresh_dir("PADS");
    for (const char* f : {"A.C", "NOEXT", "NAME.EXT", "NAMEXY.EXT", "FULLNAME.TXT", "AB.HTML"})
        make_file(dir / f);
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"*.???", {".", "..", "A.C", "AB~1.HTM", "FULLNAME.TXT", "NAME.EXT", "NAMEXY.EXT", "NOEXT"}},
        {"?????.EXT", {"NAME.EXT"}},
        {"????????.???", {".", "..", "A.C", "AB~1.HTM", "FULLNAME.TXT", "NAME.EXT", "NAMEXY.EXT", "NOEXT"}},
        {"NOEXT.???", {"NOEXT"}},
        {"?.?", {".", "A.C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(names(0, "C:\\PADS\\" + std::string(c.pattern)), c.names);
    }
}

TEST(FindWalk, Mode10FindNextReturnsOnlyPlainDirectories)
{
    make_walk_tree();
    // The two ROOT files and the hidden .hid are left out, while X.TXT stays because it is a
    // directory.
    EXPECT_EQ(names(10, "C:\\WALK\\*.*"),
              (std::vector<std::string>{".", "..", "A", "B", "EMPTY", "LONGFO~1", "X.TXT"}));

    // FINDFIRST applies no filter: at a root its first entry may be a file.
    fs::remove_all(drive_d());
    fs::create_directories(drive_d() / "B");
    fs::create_directories(drive_d() / ".h");
    make_file(drive_d() / "A.TXT");
    const Found first = find_first(10, "D:\\*.*");
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(first.line, "A.TXT       \n");
    const Found next = find_next();
    // The result is the entry's attribute byte, here 0x10 for a directory. In mode 10 the line is
    // just the name padded to 12 columns and a newline.
    EXPECT_EQ(next.result, 0x10);
    EXPECT_EQ(next.line, "B           \n");
    // The hidden directory .h is skipped, so B was the last entry, and asking again after the end
    // still gives -1.
    EXPECT_EQ(find_next().result, -1);
    EXPECT_EQ(find_next().result, -1);
}

TEST(FindWalk, TheSearchWindowWalkFindsEveryMatchingFile)
{
    make_walk_tree();
    std::vector<std::string> found;
    walk("C:\\WALK\\", "*.TXT", found);
    // A directory's own files come before those of its subdirectories. The hidden file in B is
    // found, but HIDDEN.TXT is not, since the walk does not enter the hidden .hid.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "C:\\WALK\\ROOT.TXT",
                         "C:\\WALK\\A\\A1.TXT",
                         "C:\\WALK\\A\\AA\\AA1.TXT",
                         "C:\\WALK\\A\\AA\\AAA\\DEEP.TXT",
                         "C:\\WALK\\A\\AB\\AB.TXT",
                         "C:\\WALK\\B\\B.TXT",
                         "C:\\WALK\\B\\SECRET~1.TXT",
                         "C:\\WALK\\LONGFO~1\\inner.txt",
                         "C:\\WALK\\X.TXT\\IN.TXT",
                     }));
}

TEST(FindWalk, SavedBytesFromAnyPointContinueAfterOtherEnumerations)
{
    make_walk_tree();
    std::vector<std::string> lines;
    std::vector<ffblk> saved;
    for (Found f = find_first(0, "C:\\WALK\\A\\*.*"); f.result != -1; f = find_next()) {
        lines.push_back(f.line);
        saved.emplace_back();
        // The record is copied out while it still stands at this entry, before find_next moves it
        // on. A growing vector may move earlier copies, so restoring must work from another
        // address.
        dirkit().get_ffblk(&saved.back(), 0);
    }
    ASSERT_EQ(lines.size(), 6u);  // ".", "..", A1.TXT, A2.DOC, AA, AB
    ffblk after_end;
    dirkit().get_ffblk(&after_end, 0);

    for (std::size_t k = 0; k < saved.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<std::string> ignored;
        walk("C:\\WALK\\", "*.*", ignored);
        // This call comes before set_ffblk because the restored bytes do not bring their mode
        // back, and the lines compared below were formatted in mode 0.
        ASSERT_EQ(find_first(0, "C:\\WALK\\B\\*.*").result, 0x10);  // mode 0 in force again
        dirkit().set_ffblk(&saved[k], 0);
        std::vector<std::string> rest;
        for (Found f = find_next(); f.result != -1; f = find_next())
            rest.push_back(f.line);
        // saved[k] stands at entry k, so the rest begins at k + 1: k = 1 leaves A1.TXT, A2.DOC, AA
        // and AB, and k = 5 leaves nothing.
        EXPECT_EQ(rest, std::vector<std::string>(lines.begin() + k + 1, lines.end()));
        EXPECT_EQ(find_next().result, -1);
    }

    // Bytes saved after the end stay at the end; bytes the library never wrote lead nowhere.
    ASSERT_NE(find_first(0, "C:\\WALK\\*.*").result, -1);
    // A live enumeration is started first, so the -1 that follows must come from the restored
    // bytes.
    dirkit().set_ffblk(&after_end, 0);
    EXPECT_EQ(find_next().result, -1);
    EXPECT_EQ(find_next().result, -1);
    ffblk zeroes{};
    ASSERT_NE(find_first(0, "C:\\WALK\\*.*").result, -1);
    dirkit().set_ffblk(&zeroes, 0);
    EXPECT_EQ(find_next().result, -1);
}

TEST(FindWalk, RestoredBytesFormatWithTheModeOfTheLatestFindFirst)
{
    make_walk_tree();
    // This stops at B.TXT, so the saved record has the hidden SECRET~1.TXT as its next match.
    ASSERT_EQ(find_first(0, "C:\\WALK\\B\\*.TXT").result, 0);
    ffblk save;
    dirkit().get_ffblk(&save, 0);
    ASSERT_EQ(find_first(10, "C:\\WALK\\*.*").result, 0x10);
    dirkit().set_ffblk(&save, 0);
    // Mode 10 is in force: its filter skips the hidden file that comes next.
    EXPECT_EQ(find_next().result, -1);
    ASSERT_EQ(find_first(2, "C:\\WALK\\*.*").result, 0x10);
    // The same bytes are restored a second time; the first restore did not use them up.
    dirkit().set_ffblk(&save, 0);
    const Found f = find_next();
    EXPECT_EQ(f.result, 0x02);
    // Mode 2 puts the size in 10 columns, a blank, the name in 12 and another blank, which makes
    // 24.
    EXPECT_EQ(f.line.substr(0, 24), "         0 SECRET~1.TXT ");
}

TEST(FindWalk, RelativePathsFollowTheWorkingDirectory)
{
    const fs::path dir = fresh_dir("REL");
    fs::create_directories(dir / "SUB");
    make_file(dir / "UP.TXT");
    make_file(dir / "SUB" / "HERE.TXT");
    fs::remove_all(drive_d());
    fs::create_directories(drive_d());
    make_file(drive_d() / "D.TXT");

    fs::current_path(dir / "SUB");
    EXPECT_EQ(names(0, "*.TXT"), (std::vector<std::string>{"HERE.TXT"}));
    EXPECT_EQ(names(0, "..\\*.TXT"), (std::vector<std::string>{"UP.TXT"}));
    // A drive letter without a backslash means the working directory, here SUB, while the leading
    // backslash in the next case starts at the root of the current drive.
    EXPECT_EQ(names(0, "C:*.*"), (std::vector<std::string>{".", "..", "HERE.TXT"}));
    EXPECT_EQ(names(0, "\\REL\\*.TXT"), (std::vector<std::string>{"UP.TXT"}));
    EXPECT_EQ(names(0, "D:*.TXT"), (std::vector<std::string>{"D.TXT"}));
    fs::current_path(dir);
    EXPECT_EQ(names(0, "*.TXT"), (std::vector<std::string>{"UP.TXT"}));
    // The working directory belongs to the whole process, so it is moved out of REL before other
    // tests run.
    fs::current_path(drive_c());
}

}  // namespace
}  // namespace dirkit_test
