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
#include "comments/comment_tables.h"
#include "forms/form1.h"
#include "listing/listing_model.h"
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
    auto& grid = main.Grid1;
    auto& fs = platform::dos();
    main.set_mouse_pointer(ui::kPointerHourglass);
    s.clear_rows();
    cmt.Listed.clear();

    // The subdirectories and the files of the pattern come from one reading of the
    // directory, let go once the rows' names are taken from it.
    std::optional<platform::DosFileSystem::ReadingHold> one_reading(std::in_place, fs);
    s.set_file_pattern(pattern);
    const std::string current = fs.current_directory();
    std::vector<std::string> dirs;
    if (list_attr == kListAttrSubdirectories)
        if (auto names = fs.subdirectory_names(current))
            dirs = std::move(*names);
    std::vector<std::string> files;
    if (auto names = fs.file_names(current, pattern))
        files = std::move(*names);

    int n = int(files.size()) + 1;
    if (list_attr == kListAttrSubdirectories)
        n += int(dirs.size()) + 2;

    // Host names of the rows; FileName, key and caption follow from them below.
    std::vector<std::string> host;
    int first_file_row = 0;
    if (list_attr == kListAttrSubdirectories) {
        host.reserve(std::size_t(n));
        if (current.size() > 3)
            host.push_back("..");
        for (std::string& name : dirs)
            host.push_back(std::move(name));
        first_file_row = int(host.size());
        for (std::string& name : files)
            host.push_back(std::move(name));
        std::vector<std::string>().swap(files);
    } else {
        host = std::move(files);
    }
    std::vector<std::string>().swap(dirs);
    // Most rows need their name and a 12-byte key; some room is left for the others.
    std::size_t names_bytes = 0;
    for (const std::string& name : host)
        names_bytes += name.size() + 12;
    names_bytes += names_bytes / 8 + 256;
    ShortNames aliases;
    aliases.read_for(current, host);

    one_reading.reset();

    cmt.NumCmts = -1;
    cmt.CommentsChanged = 0;
    voice_before_listing(n);

    // The rows' pictures are those of Picture2, by index.
    std::vector<std::string> pictures;
    for (const ui::PictureBox* holder : main.Picture2) {
        const std::size_t at = std::size_t(std::max(holder->index(), 0));
        if (pictures.size() <= at)
            pictures.resize(at + 1);
        pictures[at] = holder->picture();
    }
    auto listed_host_dir = fs.host_path(current);
    grid.show_source(&s);
    s.start({pattern, list_attr, listed_host_dir ? *listed_host_dir : "", n + 1, names_bytes,
             std::move(pictures)});

    cmt.CommentFile = choose_comment_file();
    main.Label11.set_caption(path_display_text(current, pattern));

    CommentIndex comments;
    comments.load();

    const int rows = int(host.size());
    const std::vector<int> twin_of = case_twins(host, rows);

    for (int row = 0; row < rows; ++row) {
        const std::string& host_name = host[std::size_t(row)];
        const bool carried = dos_path_can_carry(host_name);
        const bool twin = twin_of[std::size_t(row)] >= 0;
        // The first of twins keeps the 8.3 key its name always had; the others are keyed
        // and shown by their whole name. Each is addressed by its name exactly as on disk.
        const bool long_form = twin && twin_of[std::size_t(row)] < row;
        const std::string file_name = twin && carried
                                          ? host_name
                                          : listed_file_name(host_name,
                                                             carried ? host_name : aliases.of(host_name));
        // The name the 8.3 key and caption are made from: upper case as for any 8.3 name.
        // Upper-casing keeps a name's fit, so one test of it serves the key, the caption
        // and the picture; a name a DOS path cannot carry never fits itself.
        const bool key_fits = platform::fits_8_3(twin && carried ? host_name : file_name,
                                                 platform::NameBytes::kCp932);
        const bool host_fits = carried && key_fits;
        const std::string key_name = twin && carried && key_fits ? platform::ascii_upper(host_name)
                                                                 : file_name;
        const std::string short_key = key_fits ? RowKey(key_name) : std::string();
        const std::string key = long_form  ? quoted_key(host_name)
                                : key_fits ? short_key
                                           : quoted_key(key_name);
        const bool directory = row < first_file_row;
        const std::string caption = long_form   ? shown_host_name(host_name)
                                    : host_fits ? (directory ? key_name : short_key)
                                                : shown_host_name(host_name);
        NewRow made;
        made.kind = file_name == ".." ? RowKind::Parent : directory ? RowKind::Directory : RowKind::File;
        made.host_name = host_name;
        made.file_name = file_name;
        made.key = key;
        made.caption = caption;
        made.case_twin = twin;
        made.picture = directory ? 0
                                 : file_picture(key_fits ? short_key : picture_key(key_name), s.AssocExts());
        if (comments.match(key).data() != nullptr)
            made.listed_comment = int(cmt.Listed.size()) - 1;
        s.add_row(made);
        if (row < kEarlyRows || rows <= kSmallListing)
            fill_size_and_date(row);
        if (row == kEarlyRows && rows > kSmallListing) {
            s.rows_shown();
            main.refresh();
        }
    }
    std::vector<std::string>().swap(host);

    if (rows < 1)
        play_clip_or_beep(Clip::hendes);
    s.finish();

    MarkCurrentDrive(main);

    grid.set_row(0);
    grid.set_col(1);
    main.set_mouse_pointer(ui::kPointerDefault);
    grid.select(0, 1, 0, 1);
}

}  // namespace zuv
