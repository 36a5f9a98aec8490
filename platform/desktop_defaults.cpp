// The file type by the MIME database's globs and the desktop's application lists.
#include "platform/desktop_defaults.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/host_path.h"

namespace zuv::platform {

namespace {

// Answers whether the desktop has an application for a file, in two steps: mime_type_of derives a
// type from the name or the content, and has_default_application searches the association lists
// for it. Both steps take their search directories from the XDG variables through data_dirs and
// config_dirs. No state is kept, so every query reads the files again. A list that is missing or
// cannot be opened simply yields no lines.
std::string env_or(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset and gets the fallback.
    return value && *value ? std::string(value) : fallback;
}

// Without HOME the result starts with two slashes, which Linux reads as one.
std::string home_relative(const char* rest) { return env_or("HOME", "/") + rest; }

std::vector<std::string> split_dirs(const std::string& list)
{
    std::vector<std::string> dirs;
    std::size_t start = 0;
    // Empty entries are skipped: "/a::/b" gives "/a" and "/b". The last entry sets start to size +
    // 1, which ends the loop.
    while (start <= list.size()) {
        std::size_t colon = list.find(':', start);
        if (colon == std::string::npos)
            colon = list.size();
        if (colon > start)
            dirs.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    return dirs;
}

// The data directories, the user's own first.
std::vector<std::string> data_dirs()
{
    std::vector<std::string> dirs = {env_or("XDG_DATA_HOME", home_relative("/.local/share"))};
    for (std::string& d : split_dirs(env_or("XDG_DATA_DIRS", "/usr/local/share:/usr/share")))
        dirs.push_back(std::move(d));
    return dirs;
}

std::vector<std::string> config_dirs()
{
    std::vector<std::string> dirs = {env_or("XDG_CONFIG_HOME", home_relative("/.config"))};
    for (std::string& d : split_dirs(env_or("XDG_CONFIG_DIRS", "/etc/xdg")))
        dirs.push_back(std::move(d));
    return dirs;
}

std::string last_component(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only the first 512 bytes are examined. An empty file counts as text, while one that cannot be
// opened does not.
bool looks_like_text(const std::string& host_path)
{
    std::ifstream in(host_path, std::ios::binary);
    if (!in)
        return false;
    char buffer[512];
    in.read(buffer, sizeof buffer);
    // A short file makes read fail, but gcount still tells how many bytes arrived; the rest of the
    // buffer is uninitialised.
    for (std::streamsize i = 0; i < in.gcount(); ++i)
        if (buffer[i] == '\0')
            return false;
    return true;
}

// The type of a name by the globs: "weight:type:pattern[:flags]" lines; patterns match
// ignoring letter case unless their flags hold "cs".
std::string type_by_globs(const std::string& name)
{
    std::string best;
    // Starting below zero lets a pattern of weight 0 win when nothing else matches.
    int best_weight = -1;
    std::size_t best_length = 0;
    for (const std::string& dir : data_dirs()) {
        std::ifstream in(host_child(dir, "mime/globs2"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::size_t first = line.find(':');
            std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
            if (second == std::string::npos)
                continue;
            // In "50:text/x-csrc:*.c:cs" the colons are at 2, 14 and 18, giving weight 50, type
            // "text/x-csrc" and pattern "*.c". Without a third colon the pattern runs to the end
            // of the line.
            std::size_t third = line.find(':', second + 1);
            const int weight = std::atoi(line.substr(0, first).c_str());
            const std::string type = line.substr(first + 1, second - first - 1);
            const std::string pattern = line.substr(
                second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
            const bool case_sensitive = third != std::string::npos &&
                                        line.find("cs", third) != std::string::npos;
            if (::fnmatch(pattern.c_str(), name.c_str(), case_sensitive ? 0 : FNM_CASEFOLD) != 0)
                continue;
            // At equal weight "*.tar.gz" (8 characters) beats "*.gz" (4). On a full tie the
            // earlier line stays, so the user's own directory, read first, has precedence.
            if (weight > best_weight || (weight == best_weight && pattern.size() > best_length)) {
                best = type;
                best_weight = weight;
                best_length = pattern.size();
            }
        }
    }
    return best;
}

bool desktop_file_exists(const std::string& desktop_id)
{
    for (const std::string& dir : data_dirs()) {
        struct stat st;
        if (::stat(host_child(dir, "applications/" + desktop_id).c_str(), &st) == 0)
            return true;
    }
    return false;
}

// Whether one list file names an installed application for the type in one of its
// sections of applications ("[Default Applications]", "[Added Associations]",
// "[MIME Cache]").
bool list_names_application(const std::string& path, std::string_view type)
{
    std::ifstream in(path);
    std::string line;
    bool in_section = false;
    // The "=" makes the whole type match: "text/x-c" must not find the line of "text/x-c++".
    const std::string key = std::string(type) + "=";
    while (std::getline(in, line)) {
        // A trailing carriage return would otherwise keep a section header from comparing equal.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            // Any other header switches matching off, so entries under "[Removed Associations]"
            // are not taken as applications.
            in_section = line == "[Default Applications]" || line == "[Added Associations]" ||
                         line == "[MIME Cache]";
            continue;
        }
        if (!in_section || !line.starts_with(key))
            continue;
        std::string rest = line.substr(key.size());
        std::size_t start = 0;
        while (start < rest.size()) {
            std::size_t semicolon = rest.find(';', start);
            if (semicolon == std::string::npos)
                semicolon = rest.size();
            // Entries that are empty or not installed are passed over: in "a.desktop;;b.desktop;"
            // b.desktop still counts when a.desktop is missing.
            if (semicolon > start && desktop_file_exists(rest.substr(start, semicolon - start)))
                return true;
            start = semicolon + 1;
        }
    }
    return false;
}

std::vector<std::string> parent_types(std::string_view type)
{
    std::vector<std::string> parents;
    // The space ends the type name, so a longer type with the same beginning does not match. A
    // type may have several lines and thus several parents.
    const std::string key = std::string(type) + " ";
    for (const std::string& dir : data_dirs()) {
        std::ifstream in(host_child(dir, "mime/subclasses"));
        std::string line;
        while (std::getline(in, line))
            if (line.starts_with(key))
                parents.push_back(line.substr(key.size()));
    }
    return parents;
}

// Searches every list for the type itself before turning to its parents, and stops at the first
// hit. The order of the lists therefore does not affect the answer, which says only that some
// application exists, not which one.
bool has_application(std::string_view type, int depth)
{
    std::vector<std::string> lists;
    for (const std::string& dir : config_dirs())
        lists.push_back(host_child(dir, "mimeapps.list"));
    for (const std::string& dir : data_dirs()) {
        for (const char* name : {"mimeapps.list", "defaults.list", "mimeinfo.cache"})
            lists.push_back(host_child(dir, std::string("applications/") + name));
    }
    for (const std::string& list : lists)
        if (list_names_application(list, type))
            return true;
    // Recursion runs from depth 0 to 4, that is the type and up to four generations of parents.
    // The limit also ends the search when the subclass files form a cycle.
    if (depth < 4) {
        for (const std::string& parent : parent_types(type))
            if (has_application(parent, depth + 1))
                return true;
    }
    return false;
}

}  // namespace

std::string mime_type_of(const std::string& host_path)
{
    struct stat st;
    // Directories are settled before the globs, so a folder named "photos.png" is not taken for an
    // image. A path that stat cannot reach is still typed by its name.
    if (::stat(host_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "inode/directory";
    std::string type = type_by_globs(last_component(host_path));
    if (!type.empty())
        return type;
    return looks_like_text(host_path) ? "text/plain" : "application/octet-stream";
}

bool has_default_application(std::string_view mime_type)
{
    // An empty type would search for lines starting with a bare "=", so it is turned away here.
    return !mime_type.empty() && has_application(mime_type, 0);
}

bool desktop_opens(const std::string& host_path) { return has_default_application(mime_type_of(host_path)); }

}  // namespace zuv::platform
