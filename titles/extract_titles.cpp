// ExtractTitles: the question, the selection, the save question, the documents, the new
// listing.
//
// The rows to treat are taken (marks, or the current row marked for the run) before the
// save question is asked, since a save from a partial listing lists the directory again.
// Edited comments are saved (or dropped) before the titles are put into the comment file,
// so the save rewriting it from the grid never drops the lines just added. Each line's key
// is the row's own key, so it matches its row in the new listing whatever its name; a key
// the file holds has its line replaced, so that the new title shows.
// A document that cannot be read is named in one message and the others go on; a comment
// file that cannot be written is reported with the system's text.
#include "titles/extract_titles.h"

#include <cstdint>
#include <string>
#include <vector>

#include "comments/comment_file_io.h"
#include "comments/comment_file_name.h"
#include "comments/document_titles.h"
#include "listing/change_drive.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/row_address.h"
#include "listing/save_comments.h"
#include "platform/dos_fs.h"
#include "platform/text_codec.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

struct Document {
    std::string name;   // FileName of the row
    std::string path;   // its exact address (row_address.h)
    std::string shown;  // its name on disk, for messages
    std::string key;    // RowKey of the row
};

bool is_directory(const std::string& name)
{
    auto attributes = platform::dos().attributes(name);
    return attributes && (*attributes & platform::kAttrDirectory) != 0;
}

// The rows whose column 0 holds "*" after the current row was marked for the run (when
// nothing is marked), as far as they are J or DOC documents; a directory is none. The row
// marked for the run, or -1, goes to `marked_for_run`.
std::vector<Document> selected_documents(int& marked_for_run)
{
    auto& s = listing();
    marked_for_run = -1;
    if (s.NumMarked() == 0) {
        marked_for_run = current_row();
        s.set_mark(marked_for_run, true);
    }
    std::vector<Document> found;
    for (int row : s.marked_rows()) {
        const std::string name = s.FileName(row);
        if ((is_j_document(name) || is_doc_document(name)) && !is_directory(row_path(row)))
            found.push_back({name, row_path(row), row_real_name(row), s.RowKey(row)});
    }
    return found;
}

// A line break inside a title would split its comment line in two.
std::string one_line(std::string title)
{
    for (char& ch : title)
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    return title;
}

void report(const std::string& text, const std::string& reason)
{
    play_clip_or_beep(Clip::hendes);
    ui::msg_box(text + "\r\n" + reason, ui::kMbOk | ui::kMbExclamation);
}

// The last 256 bytes of the file (all of a shorter one), read straight from their place.
platform::Result<std::string> read_tail(const std::string& name)
{
    auto& fs = platform::dos();
    auto length = fs.file_length(name);
    if (!length)
        return platform::Result<std::string>::failure(length.error());
    const std::uint64_t from = *length > kDocTailLength ? *length - kDocTailLength : 0;
    return fs.read_bytes(name, from, kDocTailLength);
}

struct Unread {
    std::string name;
    int error;
};

// The comment lines of the documents, in row order; the documents that could not be read
// go to `unread`.
std::vector<NewComment> title_lines(const std::vector<Document>& documents, std::vector<Unread>& unread)
{
    auto& fs = platform::dos();
    std::vector<NewComment> lines;
    auto add = [&](const Document& doc, const std::string& title) {
        lines.push_back({doc.key, platform::cp932_to_utf8(one_line(title))});
    };
    for (const Document& doc : documents) {
        if (is_j_document(doc.name)) {
            auto head = fs.read_bytes(doc.path, 0, kJHeadLength);
            if (!head) {
                unread.push_back({doc.shown, head.error()});
                continue;
            }
            if (std::string title = j_title(*head); !title.empty())
                add(doc, title);
        }
        if (is_doc_document(doc.name)) {
            auto tail = read_tail(doc.path);
            if (!tail) {
                unread.push_back({doc.shown, tail.error()});
                continue;
            }
            if (auto title = doc_title(*tail))
                add(doc, *title);
        }
    }
    return lines;
}

}  // namespace

void ExtractTitles()
{
    play_clip(Clip::yorosi);
    if (ui::msg_box("ファイルから表題を摘出してコメントファイルを作成します",
                    ui::kMbOkCancel | ui::kMbExclamation, "コメント摘出") == ui::kIdCancel)
        return;
    int marked_for_run = -1;
    const std::vector<Document> documents = selected_documents(marked_for_run);
    if (listing().CommentsChanged() > 0) {
        if (!AskSaveComments()) {
            // The edits could not be saved and stay on screen; so does the listing, without
            // the mark of this run.
            if (marked_for_run >= 0)
                listing().set_mark(marked_for_run, false);
            return;
        }
        // Saved, or dropped by answering No: the new listing must not ask again.
        listing().clear_comments_changed();
    }

    std::vector<Unread> unread;
    show_busy(true);
    const std::vector<NewComment> lines = title_lines(documents, unread);
    const platform::Status written = put_comment_lines(comment_file_in(""), lines);
    show_busy(false);
    for (const Unread& u : unread)
        report(u.name + " を読めませんでした。", platform::system_error_text(u.error));
    if (!written)
        report("コメントファイル（zuvi.dat）に書き込めませんでした。",
               comment_file_error_text(comment_file_in(""), written.error()));
    ChangeDrive("!");
}

}  // namespace zuv
