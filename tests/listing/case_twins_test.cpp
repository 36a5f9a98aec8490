// Letter-case twins in a listing: each row its own name, key, caption and comment; the
// first of the twins keeps the 8.3 key of older comment files, and a save keeps every
// twin's comment under its own key.
#include <string>

#include "comment_edit_fixture.h"
#include "comments/comment_tables.h"
#include "listing/change_drive.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"

namespace zuv::testing {
namespace {

using CaseTwinsTest = CommentEditTest;

// Lists directories whose names differ just in letter case and checks the rows, the comments and
// the saved comment file. Rows are found by host name, the exact spelling on disk, because the
// name shown can be folded: the host's Notes is listed as NOTES. The tests look a row up anew
// whenever they need it, so they do not depend on its position or on a listing made earlier.
int row_of_host(const std::string& name)
{
    const auto& s = listing();
    for (int r = 0; r < s.NumRows(); ++r)
        if (s.host_name(r) == name)
            return r;
    // The failure is recorded but the caller goes on, so it gets row 0 as a usable number.
    ADD_FAILURE() << name << " is not listed";
    return 0;
}

TEST_F(CaseTwinsTest, EachTwinHasItsOwnRowAndASaveKeepsEveryComment)
{
    subdirectories(true);
    const fs::path docs = drive_root('C') / "DOCS";
    write_file(docs / "README.TXT", "upper");
    write_file(docs / "readme.txt", "lower");
    write_file(docs / "Notes", "n");
    fs::create_directories(docs / "NOTES.D");
    fs::create_directories(docs / "notes.d");
    // The old file has the plain 8.3 key, which must go to README.TXT and not to its twin.
    write_file(docs / "zuvi.dat", "README   TXT written before twins\r\n");
    start_main(docs);
    const auto& s = listing();
    // An 8.3 key has 12 characters: the name padded to 8, a blank, the extension padded to 3. The
    // later twin has its exact name in quotes instead. Notes has no twin, as NOTES.D differs by
    // its extension, so it keeps the padded form.
    const struct {
        std::string host, file_name, key, caption, comment;
    } rows[] = {
        {"NOTES.D", "NOTES.D", "NOTES    D  ", "[NOTES.D]", ""},
        {"notes.d", "notes.d", "\"notes.d\"", "[notes.d]", ""},
        {"README.TXT", "README.TXT", "README   TXT", "README   TXT", "written before twins"},
        {"readme.txt", "readme.txt", "\"readme.txt\"", "readme.txt", ""},
        {"Notes", "NOTES", "NOTES       ", "NOTES       ", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.host);
        const int r = row_of_host(row.host);
        EXPECT_EQ(s.FileName(r), row.file_name);
        EXPECT_EQ(s.RowKey(r), row.key);
        EXPECT_EQ(cell(r, 1), row.caption);
        EXPECT_EQ(cell(r, 2), row.comment);
    }

    edit(row_of_host("readme.txt"), "small one");
    edit(row_of_host("notes.d"), "small dir");
    // The answer has to be waiting before ChangeDrive, which lists again and saves the edits on
    // the way.
    m_ui.answer_message(ui::kIdYes);
    ChangeDrive("!");
    // Rows without a comment are not written, and notes.d comes first although it was edited last.
    EXPECT_EQ(read_file(docs / "zuvi.dat"),
              "\"notes.d\" small dir\r\nREADME   TXT written before twins\r\n\"readme.txt\" small one\r\n");
    EXPECT_EQ(cell(row_of_host("README.TXT"), 2), "written before twins");
    EXPECT_EQ(cell(row_of_host("readme.txt"), 2), "small one");
    EXPECT_EQ(cell(row_of_host("notes.d"), 2), "small dir");
    EXPECT_EQ(cell(row_of_host("NOTES.D"), 2), "");
}

TEST_F(CaseTwinsTest, TwinProgramsBothShowTheProgramPicture)
{
    const fs::path dir = drive_root('C') / "BIN";
    write_file(dir / "RUN.EXE", "u");
    write_file(dir / "run.exe", "l");
    start_main(dir);
    for (const char* name : {"RUN.EXE", "run.exe"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(grid().cell_picture(row_of_host(name), 1), main().Picture2[3].picture());
    }
}

}  // namespace
}  // namespace zuv::testing
