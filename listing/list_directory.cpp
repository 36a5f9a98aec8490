// The directory listing, step by step: estimate, blank the grid, choose and load the
// comment file, fill the rows (sizes and dates for the first 31 rows only when there are
// more than 100), then mark the current drive and put the current cell on the first name.
#include "listing/list_directory.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "comments/comment_file.h"
#include "comments/comment_line.h"
#include "comments/comment_tables.h"
#include "forms/form1.h"
#include "forms/form4.h"
#include "listing/listing_state.h"
#include "listing/row_address.h"
#include "listing/row_details.h"
#include "listing/row_key.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"
#include "settings/settings_state.h"
#include "toolbar/toolbar.h"
#include "voice/voice.h"

namespace zuv {

namespace {

constexpr int kEarlyRows = 31;      // rows filled before the first redraw of a big listing
constexpr int kSmallListing = 100;  // up to this many rows everything is filled at once
const char kParentCaption[] = "[親 ﾃﾞｨﾚｸﾄﾘ]";
const char kNothingFound[] = "  ファイルが見つかりません";

void blank_columns(ui::Grid& grid, int last_row, int first_col, int last_col)
{
    grid.select(0, first_col, last_row, last_col);
    grid.set_fill_style(ui::GridFill::WholeSelection);
    grid.set_text("");
    grid.set_fill_style(ui::GridFill::CurrentCell);
}

// The short aliases of the current directory's entries, read only when a name needs one,
// from the reading the names came from.
class ShortNames {
public:
    void read_for(const std::string& dir, const std::vector<std::string>& host_names)
    {
        if (std::all_of(host_names.begin(), host_names.end(), dos_path_can_carry))
            return;
        if (auto aliases = platform::dos().aliases(dir))
            m_alias = std::move(*aliases);
    }
    const std::string& of(const std::string& host_name) const
    {
        auto it = m_alias.find(host_name);
        return it == m_alias.end() ? host_name : it->second;
    }

private:
    std::unordered_map<std::string, std::string> m_alias;
};

unsigned char upper_byte(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The bytes of a name upper-cased in ASCII, hashed (FNV-1a).
std::size_t upper_hash(std::string_view name)
{
    std::size_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
        h ^= upper_byte(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool same_but_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_byte(static_cast<unsigned char>(a[i])) != upper_byte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// For each of the first `rows` names, the first row whose name equals it but for ASCII
// letter case (itself when it is that first row), or -1 when no other row has its name.
// The first row of each upper-cased name stands in an open-addressed table of rows.
std::vector<int> case_twins(const std::vector<std::string>& names, int rows)
{
    std::vector<int> twin_of(std::size_t(std::max(rows, 0)), -1);
    std::size_t size = 16;
    while (size < 2 * twin_of.size())
        size *= 2;
    std::vector<int> first(size, -1);
    for (int row = 0; row < rows; ++row) {
        const std::string& name = names[std::size_t(row)];
        if (name == "..")
            continue;
        std::size_t at = upper_hash(name) & (size - 1);
        while (first[at] >= 0 && !same_but_case(names[std::size_t(first[at])], name))
            at = (at + 1) & (size - 1);
        if (first[at] < 0) {
            first[at] = row;
        } else {
            twin_of[std::size_t(first[at])] = first[at];
            twin_of[std::size_t(row)] = first[at];
        }
    }
    return twin_of;
}

}  // namespace

std::string path_display_text(const std::string& directory, const std::string& pattern)
{
    return platform::join_dos_path(directory, pattern);
}

void ListDirectory(const std::string& pattern)
{
    auto& s = listing();
    auto& cmt = comment_tables();
    const int list_attr = settings().ListAttr;
    Form1& main = *form1;
    Form4& wildcard = *form4;
    auto& grid = main.Grid1;
    auto& fs = platform::dos();

    // The lists and the subdirectories come from one reading of the directory, let go
    // once the rows' names are taken from them.
    std::optional<platform::DosFileSystem::ReadingHold> one_reading(std::in_place, fs);
    s.FilePattern = pattern;
    s.ListedAttr = list_attr;
    s.ListedPattern = pattern;
    main.set_mouse_pointer(ui::kPointerHourglass);

    // The lists must show the current directory; they may be stale after a change of the
    // directory's contents.
    const std::string current = fs.current_directory();
    if (platform::ascii_upper(wildcard.dirList.path()) != platform::ascii_upper(current))
        (void)wildcard.dirList.set_path(current);
    (void)wildcard.dirList.refresh_entries();
    (void)wildcard.FilList.refresh_entries();
    const auto& dirs = wildcard.dirList;
    const auto& files = wildcard.FilList;

    int n = files.list_count() + 1;
    if (list_attr == kListAttrSubdirectories)
        n += dirs.list_count() + 2;

    // Host names of the rows; FileName, key and caption follow from them below.
    std::vector<std::string> host(n + 1);
    int listed = 0;
    int first_file_row = 0;
    if (list_attr == kListAttrSubdirectories) {
        if (dirs.has_parent())
            host[listed++] = "..";
        // The names themselves: a name holding "\" cannot be cut out of a full path.
        auto names = fs.subdirectory_names(current);
        if (names) {
            for (std::size_t i = 0; i < names->size() && listed < n; ++i)
                host[listed++] = (*names)[i];
        } else {
            for (int i = 0; i < dirs.list_count() && listed < n; ++i)
                host[listed++] = platform::last_dos_component(dirs.list(i));
        }
        first_file_row = listed;
    }
    for (int i = 0; i < files.list_count() && listed < n; ++i)
        host[listed++] = files.list(i);
    ShortNames aliases;
    aliases.read_for(current, host);

    one_reading.reset();

    cmt.NumCmts = -1;
    cmt.CommentsChanged = 0;
    voice_before_listing(n);

    grid.set_rows(n + 1);
    blank_columns(grid, n, 2, 4);
    blank_columns(grid, n, 0, 0);

    cmt.CommentFile = choose_comment_file();
    s.FileName.assign(n + 1, "");
    s.RowKey.assign(n + 1, "");

    main.Label11.set_caption(path_display_text(current, pattern));

    CommentIndex comments;
    comments.load();

    s.NumRows = listed;
    s.NumMarked = 0;
    s.CaseTwin.assign(n + 1, 0);
    auto listed_host_dir = fs.host_path(current);
    s.ListedHostDir = listed_host_dir ? *listed_host_dir : "";
    const std::vector<int> twin_of = case_twins(host, s.NumRows);
    s.HostName = std::move(host);

    for (int row = 0; row < s.NumRows; ++row) {
        const std::string& host_name = s.HostName[row];
        const bool carried = dos_path_can_carry(host_name);
        const bool twin = twin_of[row] >= 0;
        // The first of twins keeps the 8.3 key its name always had; the others are keyed
        // and shown by their whole name. Each is addressed by its name exactly as on disk.
        const bool long_form = twin && twin_of[row] < row;
        s.CaseTwin[row] = twin;
        s.FileName[row] = twin && carried ? host_name
                                          : listed_file_name(host_name, carried ? host_name : aliases.of(host_name));
        // The name the 8.3 key and caption are made from: upper case as for any 8.3 name.
        // Upper-casing keeps a name's fit, so one test of it serves the key, the caption
        // and the picture; a name a DOS path cannot carry never fits itself.
        const bool key_fits = platform::fits_8_3(twin && carried ? host_name : s.FileName[row],
                                                 platform::NameBytes::kCp932);
        const bool host_fits = carried && key_fits;
        const std::string key_name = twin && carried && key_fits ? platform::ascii_upper(host_name) : s.FileName[row];
        const std::string short_key = key_fits ? RowKey(key_name) : std::string();
        s.RowKey[row] = long_form ? quoted_key(host_name) : key_fits ? short_key : quoted_key(key_name);
        const bool directory = row < first_file_row;
        const std::string caption = long_form ? shown_host_name(host_name)
                                    : host_fits ? (directory ? key_name : short_key)
                                                : shown_host_name(host_name);
        if (directory) {
            grid.set_cell_picture(row, 1, main.Picture2[0].picture());
            grid.set_cell_text(row, 1, s.FileName[row] == ".." ? kParentCaption : "[" + caption + "]");
            grid.set_cell_text(row, 0, " ");
        } else {
            const std::string& picture = key_fits ? short_key : picture_key(key_name);
            grid.set_cell_picture(row, 1, main.Picture2[file_picture(picture, s.AssocExts)].picture());
            grid.set_cell_text(row, 1, caption);
        }
        if (const std::string_view line = comments.match(s.RowKey[row]); line.data())
            grid.set_cell_text(row, 2, comment_line_text(line));
        if (row < kEarlyRows || s.NumRows <= kSmallListing)
            fill_size_and_date(row);
        if (row == kEarlyRows && s.NumRows > kSmallListing)
            main.refresh();
    }

    if (s.NumRows < 1) {
        play_clip_or_beep(Clip::hendes);
        grid.set_rows(1);
        grid.set_row(0);
        for (int col = 0; col < 5; ++col) {
            grid.set_col(col);
            grid.clear_cell_picture();
            grid.set_text(col == 2 ? kNothingFound : "");
        }
    } else {
        grid.set_rows(s.NumRows);
    }

    MarkCurrentDrive(main);
    if (platform::ascii_upper(wildcard.dirList.path()) != platform::ascii_upper(current))
        (void)wildcard.dirList.set_path(current);

    grid.set_row(0);
    grid.set_col(1);
    main.set_mouse_pointer(ui::kPointerDefault);
    grid.select(0, 1, 0, 1);
}

}  // namespace zuv
