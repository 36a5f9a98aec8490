// Member paths split and checked, and the destination reached only through directories
// opened with O_NOFOLLOW.
#include "archive/extract_destination.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace zuv {

namespace {

// Cuts a member's name into components and walks them down from the destination's descriptor, one
// openat for each. open has to succeed first, as it sets m_root and empties the caches.
// open_directory takes each component's spelling from the names that names_of has listed, and
// records the directories it makes through added. The descriptors it returns belong to m_root or
// m_last, so callers must not close them.
bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_drive(std::string_view name)
{
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

// "C:\a\.\b" loses its drive, then gives empty, "a", "." and "b", so parts is {a, b} with
// root_removed set.
MemberPath split_member_path(std::string_view name)
{
    MemberPath path;
    if (is_drive(name)) {
        name.remove_prefix(2);
        path.root_removed = true;
    }
    if (!name.empty() && is_separator(name.front()))
        path.root_removed = true;
    std::size_t at = 0;
    while (at <= name.size()) {
        std::size_t end = at;
        while (end < name.size() && !is_separator(name[end]))
            ++end;
        const std::string_view part = name.substr(at, end - at);
        // Only a whole component counts: "a..b" is an ordinary name.
        if (part == "..")
            path.refused = "「..」を含むため解凍しません";
        else if (!part.empty() && part != ".")
            path.parts.emplace_back(part);
        at = end + 1;
    }
    // Names such as "/" or "." leave no component; a ".." refusal keeps its own reason.
    if (path.refused.empty() && path.parts.empty())
        path.refused = "名前がないため解凍しません";
    return path;
}

std::string shown_path(const std::vector<std::string>& parts)
{
    std::string shown;
    for (const std::string& part : parts)
        shown += (shown.empty() ? "" : "\\") + part;
    return shown;
}

std::string case_key(std::string_view name)
{
    std::string key(name);
    // Bytes above 0x7F stay as they are, so multi-byte UTF-8 characters survive.
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

bool ExtractDestination::open(const std::string& host_dir, std::string& problem)
{
    if (mkdir(host_dir.c_str(), 0777) != 0 && errno != EEXIST) {
        problem = std::strerror(errno);
        return false;
    }
    m_root = UniqueFd(::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_root.valid()) {
        problem = std::strerror(errno);
        return false;
    }
    // Cached names and the last directory belong to the previous destination.
    m_last = UniqueFd();
    m_names.clear();
    return true;
}

std::unordered_map<std::string, std::string>& ExtractDestination::names_of(const Directory& dir)
{
    auto found = m_names.find(dir.key);
    if (found != m_names.end())
        return found->second;
    // Entered before reading, so a directory that can't be listed stays cached as empty and isn't
    // tried again.
    auto& names = m_names[dir.key];
    // A second descriptor, because closedir closes the one its stream was given and dir.fd must
    // stay open.
    const int fd = openat(dir.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* stream = fdopendir(fd);
    if (!stream) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = readdir(stream)) {
        const std::string name = entry->d_name;
        // When "a" and "A" both exist, emplace keeps whichever was listed first.
        if (name != "." && name != "..")
            names.emplace(case_key(name), name);
    }
    closedir(stream);
    return names;
}

std::string ExtractDestination::spelling(const Directory& dir, const std::string& name)
{
    const auto& names = names_of(dir);
    const auto found = names.find(case_key(name));
    return found == names.end() ? name : found->second;
}

void ExtractDestination::added(const Directory& dir, const std::string& name)
{
    names_of(dir).emplace(case_key(name), name);
}

ExtractDestination::Directory ExtractDestination::open_directory(const std::vector<std::string>& dirs,
                                                                 std::string& problem, bool create)
{
    if (m_last.valid() && dirs == m_last_dirs)
        return {m_last.get(), m_last_key};
    if (dirs.empty())
        return {m_root.get(), ""};
    // After a failed walk m_last stays invalid, so the old m_last_dirs can't match.
    m_last = UniqueFd();
    Directory current{m_root.get(), ""};
    UniqueFd held;
    for (const std::string& wanted : dirs) {
        const std::string name = spelling(current, wanted);
        if (!create)
            ;
        else if (mkdirat(current.fd, name.c_str(), 0777) == 0)
            added(current, name);
        else if (errno != EEXIST) {
            problem = "フォルダ " + name + " を作れません（" + std::strerror(errno) + "）";
            return {};
        }
        UniqueFd next(openat(current.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) {
            // Saved because fstatat may overwrite errno.
            const int error = errno;
            struct stat st;
            if (fstatat(current.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                problem = "シンボリックリンク " + name + " を通るため解凍しません";
            else if (error == ENOTDIR)
                problem = name + " がフォルダではないため解凍しません";
            else
                problem = "フォルダ " + name + " を開けません（" + std::strerror(error) + "）";
            return {};
        }
        // Built from on-disk spellings: "Dir/b" under an existing "DIR" gives "DIR/b", so both
        // spellings share one name list.
        current.key += (current.key.empty() ? "" : "/") + name;
        // Closes the parent, no longer needed once its child is open.
        held = std::move(next);
        current.fd = held.get();
    }
    m_last = std::move(held);
    m_last_key = current.key;
    m_last_dirs = dirs;
    return {m_last.get(), m_last_key};
}

}  // namespace zuv
