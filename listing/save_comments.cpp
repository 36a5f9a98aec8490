// AskSaveComments: the question, the two ways of writing zuvi.dat, and the shared file.
#include "listing/save_comments.h"

#include <vector>

#include "comments/comment_file_io.h"
#include "comments/comment_file_name.h"
#include "comments/comment_save.h"
#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "forms/form1.h"
#include "listing/change_drive.h"
#include "listing/listing_model.h"
#include "platform/dos_fs.h"
#include "settings/settings_state.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// Every listed row with its key and its comment (column 2).
std::vector<CommentRow> listed_rows()
{
    const auto& s = listing();
    std::vector<CommentRow> rows;
    rows.reserve(std::size_t(s.NumRows()));
    for (int row = 0; row < s.NumRows(); ++row)
        rows.push_back({s.RowKey(row), s.comment_of(row)});
    return rows;
}

bool write_or_report(KeepEntries keep)
{
    // The file name is read from the comment tables at each call, so the second write of a partial
    // save uses the name that stands there after the relisting.
    const std::string& file = comment_tables().CommentFile;
    const platform::Status written = save_comment_file(file, listed_rows(), keep);
    if (written)
        return true;
    // The caller learns of the failure only through false; the count of edits is not touched here.
    play_clip_or_beep(Clip::hendes);
    ui::msg_box("コメントファイルを保存できませんでした。\r\n" +
                    comment_file_error_text(file, written.error()),
                ui::kMbOk | ui::kMbExclamation, "ZUV Ver" + program().AppVersion);
    return false;
}

// Lists the whole directory (subdirectories on, "*.*", no sound) and writes the file
// again from it; the settings and the pattern are put back afterwards.
bool rewrite_from_complete_listing()
{
    auto& set = settings();
    auto& s = listing();
    // Copies, since the settings and the pattern are overwritten below and must be put back
    // whether or not the write succeeds.
    const int list_attr = set.ListAttr;
    const std::string pattern = s.FilePattern();
    const bool sound = set.SoundOn;
    set.ListAttr = kListAttrSubdirectories;
    s.set_file_pattern("*.*");
    set.SoundOn = false;
    (void)ChangeDrive("!");
    // Sound returns before the write, so that only the relisting is silent and a failed write is
    // still heard if the user has sound on.
    set.SoundOn = sound;
    const bool written = write_or_report(KeepEntries::ThatExist);
    set.ListAttr = list_attr;
    s.set_file_pattern(pattern);
    return written;
}

}  // namespace

bool AskSaveComments()
{
    auto& cmt = comment_tables();
    const bool own_file = cmt.CommentFile == kCommentFileName;
    play_clip(Clip::yokutt);
    const std::string question = std::string("コメント内容が変更されました。\r\n") +
                                 (own_file ? "コメントファイル（ZUVI.DAT）を保存しますか？"
                                           : "コメントファイル（ZUVIx.DAT）を保存しますか？");
    const int answer = ui::msg_box(question, ui::kMbYesNo | ui::kMbQuestion,
                                   "ZUV Ver" + program().AppVersion);
    auto& grid = form1->Grid1;
    // The row is noted before any relisting can move it and is set again at the end, after a
    // failed write too.
    const int row = grid.row();
    if (answer != ui::kIdYes)
        return true;

    const auto& s = listing();
    bool saved = false;
    if (!own_file) {
        // The shared file also holds entries of other directories, which this listing cannot show,
        // so all are kept.
        saved = write_or_report(KeepEntries::All);
    } else if (s.ListedAttr() == kListAttrFilesOnly || s.ListedPattern() != "*.*") {
        // A listing made with "*.TXT", say, lacks the other files' rows, so their entries must
        // survive this first write. Entries are dropped only by the second, made from the complete
        // listing.
        saved = write_or_report(KeepEntries::All);
        if (saved) {
            // The edits are in the file by now, so the count is cleared before the relisting
            // replaces the rows that held them.
            cmt.CommentsChanged = 0;
            saved = rewrite_from_complete_listing();
        }
    } else {
        saved = write_or_report(KeepEntries::ThatExist);
    }
    if (saved)
        cmt.CommentsChanged = 0;
    grid.set_row(row);
    return saved;
}

}  // namespace zuv
