// The drive map: parsing of drive entries, the default map of a desktop, and the choice of
// source for this process (ZUV_DRIVES, the drive file "zuvdrive.ini", the defaults).
//
// A source is used when it gives at least one drive; one that gives none (an empty
// variable, a file of comments only or of malformed entries) passes on to the next.
//
// A backslash before ";", ",", a backslash or a blank (space, tab, CR, LF) stands for that
// character itself, so the map handed to the libraries and child processes carries any host
// directory and label exactly; any other backslash is an ordinary character.
#include "platform/drive_map.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>

#include "platform/dos_names.h"
#include "platform/mount_table.h"

namespace zuv::platform {
namespace {

// Turns text into a list of drives and back. Entries are cut at separators that no backslash
// escapes and trimmed while still escaped; only then are the fields unescaped, since doing so
// earlier would lose the difference between an escaped character and a plain one. Loading tries
// its sources in turn and finally builds a map from the home directory, the mount table and the
// host root. Parsed and default drives alike go through one insertion function, which keeps the
// list sorted with one drive per letter.
std::string_view trim(std::string_view s)
{
    const char* blanks = " \t\r\n";
    std::size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kEscapable = "\\;, \t\r\n";

// Looks only one character ahead, so a scan must go from left to right and step over both
// characters of a pair. In two backslashes followed by ";" the first escapes the second, and the
// ";" is plain.
bool is_escape(std::string_view s, std::size_t i)
{
    return s[i] == '\\' && i + 1 < s.size() && kEscapable.find(s[i + 1]) != std::string_view::npos;
}

// The first `c` at or after `from` that no backslash escapes, or npos.
std::size_t find_plain(std::string_view s, char c, std::size_t from = 0)
{
    for (std::size_t i = from; i < s.size(); ++i) {
        if (is_escape(s, i))
            ++i;
        else if (s[i] == c)
            return i;
    }
    return std::string_view::npos;
}

// The text without leading blanks and without trailing blanks that no backslash escapes.
std::string_view trim_plain(std::string_view s)
{
    std::size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos)
        return {};
    std::size_t end = b;
    for (std::size_t i = b; i < s.size(); ++i) {
        // The end moves past the escaped character even when it is a blank: for "A", a backslash
        // and two blanks, the end becomes 3, which keeps the first blank and drops the second.
        if (is_escape(s, i))
            end = ++i + 1;
        else if (kBlanks.find(s[i]) == std::string_view::npos)
            end = i + 1;
    }
    return s.substr(b, end - b);
}

std::string unescape(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (is_escape(s, i))
            ++i;
        out += s[i];
    }
    return out;
}

// The text with every backslash, ";" and "," escaped, and the blanks at its ends, which
// parsing would trim.
std::string escape(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(kBlanks);
    const std::size_t last = s.find_last_not_of(kBlanks);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // In a text of blanks alone there is no first non-blank, so each character counts as an
        // edge blank and is escaped. Blanks between words need no escape, as trimming does not
        // reach them.
        const bool edge_blank = kBlanks.find(s[i]) != std::string_view::npos &&
                                (first == std::string_view::npos || i < first || i > last);
        if (s[i] == '\\' || s[i] == ';' || s[i] == ',' || edge_blank)
            out += '\\';
        out += s[i];
    }
    return out;
}

// An absolute host directory without "." components, doubled or trailing "/".
std::string normal_root(std::string_view dir)
{
    std::string out;
    std::size_t i = 0;
    while (i < dir.size()) {
        std::size_t j = dir.find('/', i);
        if (j == std::string_view::npos)
            j = dir.size();
        std::string_view part = dir.substr(i, j - i);
        // Goes up by text alone, without resolving symbolic links: "/a/b/../c" becomes "/a/c". At
        // the top there is nothing left to cut, so "/.." stays "/".
        if (part == "..") {
            std::size_t cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
        } else if (!part.empty() && part != ".") {
            out += '/';
            out += part;
        }
        i = j + 1;
    }
    return out.empty() ? "/" : out;
}

int type_of_word(std::string_view word)
{
    std::string w = ascii_upper(trim(word));
    if (w == "REMOVABLE")
        return kDriveRemovable;
    if (w == "FIXED")
        return kDriveFixed;
    if (w == "REMOTE")
        return kDriveRemote;
    // Not an error for the parser: it takes this result as the sign that the field is a label.
    return kDriveUnknown;
}

bool is_under(std::string_view path, std::string_view dir)
{
    // The "/" test after the prefix keeps "/media/abc" from counting as under "/media/ab"; the
    // size test asks for at least one character after that "/", so the directory itself does not
    // count.
    return path.size() > dir.size() + 1 && path.substr(0, dir.size()) == dir && path[dir.size()] == '/';
}

std::string last_component(std::string_view path)
{
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string read_text_file(const std::string& host_path, bool& found)
{
    std::ifstream in(host_path, std::ios::binary);
    found = static_cast<bool>(in);
    return found ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

}  // namespace

DriveMap DriveMap::parse(std::string_view entries, char separator, std::ostream& warnings)
{
    DriveMap map;
    std::size_t i = 0;
    // With "<=" an empty text, or one ending in a separator, gives one last empty piece, which is
    // skipped below; i then passes the size and the loop ends.
    while (i <= entries.size()) {
        std::size_t j = find_plain(entries, separator, i);
        if (j == std::string_view::npos)
            j = entries.size();
        std::string_view entry = trim_plain(entries.substr(i, j - i));
        i = j + 1;
        // Comment lines exist only in the newline-separated form; in the other form ";" is the
        // separator.
        if (entry.empty() || (separator == '\n' && entry.front() == ';'))
            continue;

        // Only the first "=" divides the entry, so "D=/mnt/a=b" has the root "/mnt/a=b".
        std::size_t eq = entry.find('=');
        std::string_view letter = eq == std::string_view::npos ? entry : trim(entry.substr(0, eq));
        std::string_view rest = eq == std::string_view::npos ? std::string_view() : entry.substr(eq + 1);
        std::size_t comma = find_plain(rest, ',');
        // Without a comma the count is npos and the whole rest is the directory. An escaped comma
        // was passed over by the search and becomes part of the name here.
        std::string dir = unescape(trim_plain(rest.substr(0, comma)));
        char up = letter.size() == 1 ? ascii_upper(letter)[0] : 0;
        // A letter field that is not exactly one character long left up at 0, which fails the
        // range test. A bad entry costs only itself; the loop goes on with the next.
        if (eq == std::string_view::npos || up < 'A' || up > 'Z' || dir.empty() || dir.front() != '/') {
            warnings << "zuv: drive entry skipped (expected X=/host/dir[,removable|,fixed|,remote][,LABEL]): "
                     << entry << '\n';
            continue;
        }
        Drive drive;
        drive.letter = up;
        drive.root = normal_root(dir);
        if (comma != std::string_view::npos) {
            std::string_view tail = rest.substr(comma + 1);
            std::size_t next = find_plain(tail, ',');
            int type = type_of_word(tail.substr(0, next));
            // The first field after the directory is a type only if it is one of the three known
            // words. Otherwise the whole tail is the label, further commas included: ",DATA,OLD"
            // gives the label "DATA,OLD" and leaves the type at its default.
            if (type != kDriveUnknown) {
                drive.type = type;
                tail = next == std::string_view::npos ? std::string_view() : tail.substr(next + 1);
            }
            drive.label = unescape(trim_plain(tail));
        }
        map.add(std::move(drive));
    }
    return map;
}

DriveMap DriveMap::defaults(std::string_view home, std::string_view user, std::string_view mounts)
{
    DriveMap map;
    // A relative or empty home gives no drive C.
    if (!home.empty() && home.front() == '/')
        map.add({'C', normal_root(home), kDriveFixed, ""});

    std::vector<std::string> media_dirs;
    if (!user.empty())
        media_dirs = {"/media/" + std::string(user), "/run/media/" + std::string(user)};
    std::vector<Drive> removable;
    std::vector<Drive> remote;
    for (const MountEntry& m : parse_mount_table(mounts)) {
        const std::string point = normal_root(m.point);
        auto seen = [&](const std::vector<Drive>& list) {
            return std::any_of(list.begin(), list.end(), [&](const Drive& d) { return d.root == point; });
        };
        // The mount table can list a point more than once; only the first drive made for it is
        // kept, so that it does not use up two letters.
        if (seen(removable) || seen(remote))
            continue;
        bool media = std::any_of(media_dirs.begin(), media_dirs.end(),
                                 [&](const std::string& dir) { return is_under(point, dir); });
        // The media test comes first, so a network mount below a media directory counts as
        // removable. A local mount elsewhere gets no letter, but can still be reached through Z.
        if (media)
            removable.push_back({0, point, kDriveRemovable, last_component(point)});
        else if (m.network)
            remote.push_back({0, point, kDriveRemote, last_component(point)});
    }
    char letter = 'D';
    // Removable drives take their letters before remote ones: two removable and one remote become
    // D, E and F. Letters stop at Y, since Z is for the host root, so mounts beyond the 22nd are
    // left out.
    for (auto* list : {&removable, &remote}) {
        for (Drive& d : *list) {
            if (letter >= 'Z')
                break;
            d.letter = letter++;
            map.add(std::move(d));
        }
    }
    map.add({'Z', "/", kDriveFixed, ""});
    return map;
}

DriveMap DriveMap::load(std::string_view app_dir_host, std::ostream& warnings)
{
    if (const char* env = std::getenv("ZUV_DRIVES")) {
        // The separator is the one serialize writes, so a map handed on in this variable can be
        // read back here.
        DriveMap map = parse(env, ';', warnings);
        if (!map.drives().empty())
            return map;
    }
    bool found = false;
    std::string file = read_text_file(normal_root(app_dir_host) + "/zuvdrive.ini", found);
    if (found) {
        DriveMap map = parse(file, '\n', warnings);
        if (!map.drives().empty())
            return map;
    }
    std::string home;
    std::string user;
    if (const char* h = std::getenv("HOME"))
        home = h;
    if (const char* u = std::getenv("USER"))
        user = u;
    // The password database is asked only when a variable is unset or empty, and fills just the
    // missing value, so a HOME that is set wins over the account's directory.
    if (home.empty() || user.empty()) {
        if (const passwd* pw = getpwuid(getuid())) {
            if (home.empty() && pw->pw_dir)
                home = pw->pw_dir;
            if (user.empty() && pw->pw_name)
                user = pw->pw_name;
        }
    }
    bool mounts_found = false;
    std::string mounts = read_text_file("/proc/self/mounts", mounts_found);
    return defaults(home, user, mounts);
}

std::string DriveMap::serialize() const
{
    std::string out;
    for (const Drive& d : m_drives) {
        if (!out.empty())
            out += ';';
        out += d.letter;
        out += '=';
        out += escape(d.root);
        // The type is written even when it is fixed, so a label that reads like a type survives:
        // in "C=/x,fixed,REMOTE" the parser takes "fixed" as the type and REMOTE as the label.
        out += d.type == kDriveRemovable ? ",removable" : d.type == kDriveRemote ? ",remote" : ",fixed";
        if (!d.label.empty())
            out += "," + escape(d.label);
    }
    return out;
}

void DriveMap::add(Drive drive)
{
    drive.letter = ascii_upper(std::string(1, drive.letter))[0];
    if (drive.letter < 'A' || drive.letter > 'Z')
        return;
    // Finds the first drive whose letter is not below the new one. That is either the same letter,
    // whose drive is replaced, so the last entry for a letter wins, or the place where inserting
    // keeps the order.
    auto at = std::lower_bound(m_drives.begin(), m_drives.end(), drive.letter,
                               [](const Drive& d, char letter) { return d.letter < letter; });
    if (at != m_drives.end() && at->letter == drive.letter)
        *at = std::move(drive);
    else
        m_drives.insert(at, std::move(drive));
}

const Drive* DriveMap::find(char letter) const
{
    char up = ascii_upper(std::string(1, letter))[0];
    for (const Drive& d : m_drives)
        if (d.letter == up)
            return &d;
    return nullptr;
}

int DriveMap::drive_type(int drive_number) const
{
    // Numbers run from 0 for A to 25 for Z; the test comes before the sum is narrowed to a char,
    // which could turn a large number into a valid letter.
    if (drive_number < 0 || drive_number > 25)
        return kDriveNoRootDir;
    const Drive* d = find(static_cast<char>('A' + drive_number));
    return d ? d->type : kDriveNoRootDir;
}

bool DriveMap::is_remote(char letter) const
{
    const Drive* d = find(letter);
    return d && d->type == kDriveRemote;
}

}  // namespace zuv::platform
