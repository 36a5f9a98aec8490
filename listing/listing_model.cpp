// The listing's rows: one block of names, one of comments, and a small record per row;
// the cells of the main grid made from them when the grid asks.
#include "listing/listing_model.h"

#include <algorithm>
#include <limits>

#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "listing/row_details.h"
#include "platform/dos_names.h"

namespace zuv {

namespace {

// Serves the main grid's cells on demand from compact row records whose texts lie back to back in
// shared string blocks. A new listing passes through start, which empties the rows and reserves
// room, then add_row for each row, then finish, which gives the grid the final row count. Later
// changes to comments, marks and details are written to the record first and then reported to the
// attached client. Comments from the comment file stay in the comment tables and are reached by
// index, so the entries there must keep their places while rows refer to them.
enum : std::uint8_t {
    kMarked = 1,
    kCaseTwin = 2,
    kFileNameIsHost = 4,  // FileName is the host name: not stored twice
    kCaptionIsKey = 8,    // the caption is RowKey: not stored twice
    kHasDate = 16,
    kListedComment = 32,  // the comment is the listed entry `comment`
    kEditedComment = 64,  // the comment stands in m_comments
};

const char kParentCaption[] = "[親 ﾃﾞｨﾚｸﾄﾘ]";
const char kNothingFound[] = "  ファイルが見つかりません";
const char kDirText[] = "< DIR > ";

// Lengths are held in 16 bits, so a text of 70000 bytes counts as 65535. add_row stores exactly
// that many bytes, which keeps the offsets of the texts behind it right.
std::uint16_t length_of(std::string_view text)
{
    return std::uint16_t(std::min<std::size_t>(text.size(), std::numeric_limits<std::uint16_t>::max()));
}

}  // namespace

ListingModel& listing()
{
    static ListingModel instance;
    return instance;
}

void reset_listing() { listing().reset(); }

int ListingModel::CommentsChanged() const { return comment_tables().CommentsChanged; }

void ListingModel::clear_comments_changed() { comment_tables().CommentsChanged = 0; }

// The view points into m_names and is good only until that block grows or is emptied; the public
// getters therefore return copies.
std::string_view ListingModel::text_at(std::size_t at, std::size_t length) const
{
    return std::string_view(m_names).substr(at, length);
}

std::string_view ListingModel::host_view(const Row& r) const { return text_at(r.names, r.host_length); }

std::string_view ListingModel::file_name_view(const Row& r) const
{
    return r.flags & kFileNameIsHost ? host_view(r) : text_at(r.names + r.host_length, r.file_name_length);
}

// A row's texts stand in the order host name, FileName, key, caption, and each is found by adding
// up the lengths before it. With a 10-byte host name and a different 10-byte FileName, the key
// starts at names + 20. A FileName that is not stored must count as length 0 here.
std::string_view ListingModel::key_view(const Row& r) const
{
    return text_at(r.names + r.host_length + r.file_name_length, r.key_length);
}

std::string_view ListingModel::caption_view(const Row& r) const
{
    return r.flags & kCaptionIsKey
               ? key_view(r)
               : text_at(r.names + r.host_length + r.file_name_length + r.key_length, r.caption_length);
}

RowKind ListingModel::kind(int row) const
{
    return has_row(row) ? m_rows[std::size_t(row)].kind : RowKind::File;
}

std::string ListingModel::host_name(int row) const
{
    return has_row(row) ? std::string(host_view(m_rows[std::size_t(row)])) : std::string();
}

std::string ListingModel::FileName(int row) const
{
    return has_row(row) ? std::string(file_name_view(m_rows[std::size_t(row)])) : std::string();
}

std::string ListingModel::RowKey(int row) const
{
    return has_row(row) ? std::string(key_view(m_rows[std::size_t(row)])) : std::string();
}

bool ListingModel::case_twin(int row) const
{
    return has_row(row) && (m_rows[std::size_t(row)].flags & kCaseTwin);
}

std::string ListingModel::comment_of(int row) const
{
    return has_row(row) ? comment_text(m_rows[std::size_t(row)]) : std::string();
}

// The flags decide what `comment` means: an offset into m_comments for an edited comment, an index
// into Listed for one from the file. An index past the end of Listed gives an empty text.
std::string ListingModel::comment_text(const Row& r) const
{
    if (r.flags & kEditedComment)
        return m_comments.substr(r.comment, r.comment_length);
    const ListedComments& listed = comment_tables().Listed;
    if ((r.flags & kListedComment) && r.comment < listed.size())
        return comment_line_text(listed[r.comment].line);
    return {};
}

bool ListingModel::is_marked(int row) const
{
    return has_row(row) && (m_rows[std::size_t(row)].flags & kMarked);
}

std::vector<int> ListingModel::marked_rows() const
{
    std::vector<int> rows;
    for (int r = 0; r < NumRows(); ++r)
        if (m_rows[std::size_t(r)].flags & kMarked)
            rows.push_back(r);
    return rows;
}

// An exact match is sought through all rows first, so that of "Readme.txt" and "README.TXT" each
// finds its own row. Only then does the first row equal but for ASCII case count; -1 when there is
// none.
int ListingModel::row_of(std::string_view name) const
{
    for (int r = 0; r < NumRows(); ++r)
        if (file_name_view(m_rows[std::size_t(r)]) == name)
            return r;
    const std::string upper = platform::ascii_upper(name);
    for (int r = 0; r < NumRows(); ++r)
        if (platform::ascii_upper(file_name_view(m_rows[std::size_t(r)])) == upper)
            return r;
    return -1;
}

void ListingModel::changed(int first, int last) const
{
    if (ui::GridSourceClient* c = client())
        c->source_cells_changed(first, last);
}

void ListingModel::set_comment(int row, std::string text)
{
    if (!has_row(row))
        return;
    // Counts calls, not rows: editing one row twice adds 2, and setting the same text again counts
    // too.
    ++comment_tables().CommentsChanged;
    Row& r = m_rows[std::size_t(row)];
    // The old text stays in the block until the next listing; edits are few.
    r.flags = std::uint8_t((r.flags & ~kListedComment) | kEditedComment);
    // With 40 bytes in the block, a 5-byte text gets offset 40 and length 5. An empty text is
    // still an edit, so it hides the comment from the file.
    r.comment = std::uint32_t(m_comments.size());
    r.comment_length = std::uint32_t(text.size());
    m_comments += text;
    changed(row, row);
}

void ListingModel::set_mark(int row, bool on)
{
    // Leaving early when the mark already stands as asked keeps m_num_marked equal to the number
    // of marked rows.
    if (!has_row(row) || kind(row) != RowKind::File || is_marked(row) == on)
        return;
    Row& r = m_rows[std::size_t(row)];
    r.flags = std::uint8_t(on ? r.flags | kMarked : r.flags & ~kMarked);
    m_num_marked += on ? 1 : -1;
    changed(row, row);
}

void ListingModel::toggle_mark(int row) { set_mark(row, !is_marked(row)); }

void ListingModel::set_details(int row, const RowDetails& details)
{
    if (!has_row(row))
        return;
    Row& r = m_rows[std::size_t(row)];
    r.size = details.size;
    // The length is split into halves that size_text joins again: 5368709120 becomes high 1 and
    // low 1073741824.
    r.length = std::uint32_t(details.length);
    r.length_high = std::uint32_t(details.length >> 32);
    r.flags = std::uint8_t(details.has_date ? r.flags | kHasDate : r.flags & ~kHasDate);
    if (details.has_date) {
        const platform::DosDateTime& t = details.date;
        // Only the last two digits are kept, so that the year fits in 8 bits: 2024 is stored as
        // 24, and date_text passes on 24.
        r.year = std::int8_t(t.year % 100);
        r.month = std::uint8_t(t.month);
        r.day = std::uint8_t(t.day);
        r.hour = std::uint8_t(t.hour);
        r.minute = std::uint8_t(t.minute);
    }
    changed(row, row);
}

// Rows behind `r` move up by one, so row numbers held by a caller must be adjusted. The removed
// row's texts stay in m_names, which leaves the offsets of the other rows valid.
void ListingModel::remove_row(int r)
{
    if (!has_row(r))
        return;
    if (NumRows() <= 1) {
        show_nothing_found();
        return;
    }
    if (is_marked(r))
        --m_num_marked;
    m_rows.erase(m_rows.begin() + r);
    if (ui::GridSourceClient* c = client())
        c->source_row_removed(r);
}

void ListingModel::show_nothing_found()
{
    m_rows.clear();
    m_num_marked = 0;
    m_nothing_found = true;
    // The client is told of one row although m_rows is empty; cell_text fills that row with the
    // message.
    if (ui::GridSourceClient* c = client())
        c->source_rows_changed(1, 0);
}

void ListingModel::start(ListingStart start)
{
    m_listed_pattern = std::move(start.pattern);
    m_listed_attr = start.list_attr;
    m_listed_host_dir = std::move(start.host_dir);
    m_pictures = std::move(start.pictures);
    // Must come before the reserves, since it gives the storage back.
    clear_rows();
    m_rows.reserve(std::size_t(std::max(start.expected_rows, 0)));
    m_names.reserve(start.names_bytes);
    if (ui::GridSourceClient* c = client())
        c->source_rows_changed(std::max(start.expected_rows, 0), 0);
}

// Swapping with empty temporaries releases the memory, which clear() need not do. The client is
// not told here.
void ListingModel::clear_rows()
{
    m_num_marked = 0;
    m_nothing_found = false;
    std::vector<Row>().swap(m_rows);
    std::string().swap(m_names);
    std::string().swap(m_comments);
}

void ListingModel::add_row(const NewRow& row)
{
    Row r;
    r.kind = row.kind;
    r.names = std::uint32_t(m_names.size());
    r.host_length = length_of(row.host_name);
    m_names.append(row.host_name.substr(0, r.host_length));
    if (row.file_name == row.host_name) {
        r.flags |= kFileNameIsHost;
    } else {
        r.file_name_length = length_of(row.file_name);
        m_names.append(row.file_name.substr(0, r.file_name_length));
    }
    r.key_length = length_of(row.key);
    m_names.append(row.key.substr(0, r.key_length));
    if (row.caption == row.key) {
        r.flags |= kCaptionIsKey;
    } else {
        r.caption_length = length_of(row.caption);
        m_names.append(row.caption.substr(0, r.caption_length));
    }
    if (row.case_twin)
        r.flags |= kCaseTwin;
    // The index is held in 8 bits: 300 becomes 255 and a negative one 0. cell_picture checks it
    // against the pictures present.
    r.picture = std::uint8_t(std::clamp(row.picture, 0, 255));
    if (row.listed_comment >= 0) {
        r.flags |= kListedComment;
        r.comment = std::uint32_t(row.listed_comment);
    }
    m_rows.push_back(r);
}

void ListingModel::rows_shown() const { changed(0, NumRows() - 1); }

void ListingModel::finish()
{
    if (m_rows.empty()) {
        show_nothing_found();
        return;
    }
    // Replaces the estimated row count given in start by the real one.
    if (ui::GridSourceClient* c = client())
        c->source_rows_changed(NumRows(), 0);
}

void ListingModel::reset()
{
    // Detached first, so that the client is not called for tables being emptied; a grid must be
    // attached again afterwards.
    detach_client();
    m_file_pattern = "*.*";
    m_assoc_exts.clear();
    m_listed_attr = 0;
    m_listed_pattern = "*.*";
    m_listed_host_dir.clear();
    m_num_marked = 0;
    m_nothing_found = false;
    std::vector<Row>().swap(m_rows);
    std::string().swap(m_names);
    std::string().swap(m_comments);
    m_pictures.clear();
}

std::string ListingModel::size_text(const Row& r) const
{
    switch (r.size) {
    case RowDetails::Size::Directory: return kDirText;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    case RowDetails::Size::Length: return std::to_string(std::uint64_t(r.length_high) << 32 | r.length);
    case RowDetails::Size::None: break;
    }
    return {};
}

std::string ListingModel::date_text(const Row& r) const
{
    if (!(r.flags & kHasDate))
        return {};
    platform::DosDateTime t;
    t.year = r.year;
    t.month = r.month;
    t.day = r.day;
    t.hour = r.hour;
    t.minute = r.minute;
    return format_listing_date(t);
}

std::string ListingModel::cell_text(int row, int col) const
{
    if (!has_row(row))
        return m_nothing_found && row == 0 && col == 2 ? kNothingFound : "";
    const Row& r = m_rows[std::size_t(row)];
    switch (col) {
    case 0: return r.kind != RowKind::File ? " " : r.flags & kMarked ? "*" : "";
    case 1:
        if (r.kind == RowKind::Parent)
            return kParentCaption;
        if (r.kind == RowKind::Directory)
            return "[" + std::string(caption_view(r)) + "]";
        return std::string(caption_view(r));
    case 2: return comment_text(r);
    case 3: return size_text(r);
    case 4: return date_text(r);
    default: return {};
    }
}

// The view points into m_pictures and lasts until start or reset replaces the pictures.
std::string_view ListingModel::cell_picture(int row, int col) const
{
    if (col != 1 || !has_row(row))
        return {};
    const std::size_t picture = m_rows[std::size_t(row)].picture;
    return picture < m_pictures.size() ? std::string_view(m_pictures[picture]) : std::string_view();
}

}  // namespace zuv
