// The listing's model: the rows of the directory on screen and the state the listing was
// made with. Each row holds the entry's name exactly as on disk, its kind, FileName, RowKey,
// whether a twin in another letter case stands beside it, its comment, size, date, picture
// and mark. The names of all rows stand in one block of text and each row is a small
// record of offsets, so that a listing of 100,000 files costs a few megabytes. A comment
// as listed is the comment file's line the row matched (kept by the comment tables) and is
// made from it when asked for; only edited comments are held here.
//
// The model is the source of the main grid's cells (ui/grid_source.h): the grid asks it for
// the cells it draws and is told which rows changed. Only listing/ changes the model; the
// other subsystems read it and call its operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_fs.h"
#include "ui/grid_source.h"

namespace zuv {

enum class RowKind : std::uint8_t { Parent, Directory, File };

// A row as the listing makes it.
struct NewRow {
    RowKind kind = RowKind::File;
    std::string_view host_name;  // the name on disk; ".." for the parent row
    std::string_view file_name;  // FileName
    std::string_view key;        // RowKey
    std::string_view caption;    // the name column's text (a directory's without its brackets)
    bool case_twin = false;
    int picture = 0;          // index into the listing's pictures
    int listed_comment = -1;  // the entry of comment_tables().Listed the row shows, or -1
};

// What the file system says of a row's entry for its size and date columns.
struct RowDetails {
    enum class Size : std::uint8_t { None, Directory, Length };
    Size size = Size::None;
    std::uint64_t length = 0;
    bool has_date = false;
    platform::DosDateTime date;
};

// How a listing starts: what it is made with and how many rows the grid shows while the
// rows are added.
struct ListingStart {
    std::string pattern;
    int list_attr = 0;
    std::string host_dir;  // host path of the listed directory ("" when none)
    int expected_rows = 0;
    std::size_t names_bytes = 0;        // room to reserve for the rows' names
    std::vector<std::string> pictures;  // asset names of the pictures the rows refer to
};

class ListingModel : public ui::GridSource {
public:
    // The pattern of the next listing, and the association list that chooses the pictures.
    const std::string& FilePattern() const { return m_file_pattern; }
    void set_file_pattern(std::string pattern) { m_file_pattern = std::move(pattern); }
    const std::string& AssocExts() const { return m_assoc_exts; }
    void set_assoc_exts(std::string list) { m_assoc_exts = std::move(list); }

    // What the listing on screen was made with.
    int ListedAttr() const { return m_listed_attr; }
    const std::string& ListedPattern() const { return m_listed_pattern; }
    const std::string& ListedHostDir() const { return m_listed_host_dir; }

    // Counters: listed rows (0 while "nothing found" shows), marked rows, unsaved comment
    // edits.
    int NumRows() const { return int(m_rows.size()); }
    int NumMarked() const { return m_num_marked; }
    // (CommentsChanged stands in the comment tables beside the file the comments belong to.)
    int CommentsChanged() const;
    // The comments are saved, or their edits dropped.
    void clear_comments_changed();

    // The rows; "" (and RowKind::File, no mark) outside them.
    bool has_row(int row) const { return row >= 0 && row < NumRows(); }
    RowKind kind(int row) const;
    bool is_directory(int row) const { return has_row(row) && kind(row) != RowKind::File; }
    std::string host_name(int row) const;  // the name on disk
    std::string FileName(int row) const;
    std::string RowKey(int row) const;
    bool case_twin(int row) const;
    std::string comment_of(int row) const;
    bool is_marked(int row) const;
    std::vector<int> marked_rows() const;
    // The row whose FileName is `name`, matched exactly, else ignoring ASCII letter case;
    // -1 when none.
    int row_of(std::string_view name) const;

    // Changes. Each tells the grid which rows changed.
    // A comment edited by the user: counted in CommentsChanged.
    void set_comment(int row, std::string text);
    // A file row's mark; directory rows have none. NumMarked follows.
    void toggle_mark(int row);
    void set_mark(int row, bool on);
    void set_details(int row, const RowDetails& details);
    // Row r goes; the rows after it move up. The last row leaves the "nothing found" row.
    void remove_row(int r);
    // No rows; the grid shows one row, "  ファイルが見つかりません" in its comment column.
    void show_nothing_found();

    // Making a listing: clear_rows lets the last listing's rows go before the directory is
    // read (the grid, told nothing, shows empty cells until start); start shows
    // expected_rows empty grid rows; the listing adds its rows; rows_shown tells the grid
    // the rows added so far; finish leaves the grid with the rows listed (or "nothing
    // found").
    void clear_rows();
    void start(ListingStart start);
    void add_row(const NewRow& row);
    void rows_shown() const;
    void finish();

    // Back to the state before the first listing, and off the grid.
    void reset();

    // ui::GridSource.
    std::string cell_text(int row, int col) const override;
    std::string_view cell_picture(int row, int col) const override;

private:
    // One row: its texts in m_names (host name, FileName unless it is the host name, RowKey,
    // caption unless it is the key); its comment the listed entry `comment` or, once edited,
    // comment_length bytes at `comment` in m_comments.
    struct Row {
        std::uint32_t names = 0;
        std::uint32_t comment = 0;
        std::uint32_t comment_length = 0;
        std::uint32_t length_high = 0;
        std::uint32_t length = 0;
        std::int8_t year = 0;  // the date: year % 100, month, day, hour, minute
        std::uint8_t month = 0, day = 0, hour = 0, minute = 0;
        std::uint16_t host_length = 0, file_name_length = 0, key_length = 0, caption_length = 0;
        RowKind kind = RowKind::File;
        std::uint8_t flags = 0;
        std::uint8_t picture = 0;
        RowDetails::Size size = RowDetails::Size::None;
    };
    std::string_view text_at(std::size_t at, std::size_t length) const;
    std::string_view host_view(const Row& r) const;
    std::string_view file_name_view(const Row& r) const;
    std::string_view key_view(const Row& r) const;
    std::string_view caption_view(const Row& r) const;
    std::string size_text(const Row& r) const;
    std::string comment_text(const Row& r) const;
    std::string date_text(const Row& r) const;
    void changed(int first, int last) const;

    std::string m_file_pattern = "*.*";
    std::string m_assoc_exts;
    int m_listed_attr = 0;
    std::string m_listed_pattern = "*.*";
    std::string m_listed_host_dir;
    int m_num_marked = 0;
    bool m_nothing_found = false;
    std::vector<Row> m_rows;
    std::string m_names;
    std::string m_comments;
    std::vector<std::string> m_pictures;
};

// The one instance for the run.
ListingModel& listing();
// Back to the state before the first listing.
void reset_listing();

}  // namespace zuv
