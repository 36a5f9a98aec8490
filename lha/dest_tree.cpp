// The extraction destination, reached only through directories opened with O_NOFOLLOW, and
// the entries of each directory by letter case.
#include "lha/dest_tree.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_names.h"
#include "platform/dos_path.h"

namespace zuv::lha {

namespace {

void rebuild_display(MemberPath& path)
{
    path.display.clear();
    for (const auto& part : path.parts) {
        if (!path.display.empty())
            path.display += '\\';
        path.display += part;
    }
}

}  // namespace

void DirectoryNames::read(int dir)
{
    // fdopendir takes the descriptor over and closedir closes it; with a duplicate, `dir` can
    // still serve for mkdirat and openat after the read.
    int fd = fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return;
    DIR* d = fdopendir(fd);
    if (d == nullptr) {
        ::close(fd);
        return;
    }
    // A duplicate shares the position of `dir`: from the start.
    rewinddir(d);
    while (const dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..")
            add(name);
    }
    closedir(d);
}

std::string DirectoryNames::resolve(const std::string& name)
{
    if (m_names.count(name))
        return name;
    if (auto it = m_first_by_upper.find(platform::ascii_upper(name)); it != m_first_by_upper.end())
        return it->second;
    add(name);
    return name;
}

void DirectoryNames::add(const std::string& name)
{
    m_names.insert(name);
    auto [it, is_new] = m_first_by_upper.emplace(platform::ascii_upper(name), name);
    if (!is_new && name < it->second)
        it->second = name;
}

bool strip_leading_root(MemberPath& path)
{
    bool stripped = path.absolute;
    path.absolute = false;
    // "C:\DIR\NAME" comes as the components "C:", "DIR", "NAME"; "C:NAME" as "C:NAME".
    if (!stripped && !path.parts.empty() && platform::dos_drive_letter(path.parts.front()) != 0) {
        std::string rest = path.parts.front().substr(2);
        if (rest.empty())
            path.parts.erase(path.parts.begin());
        else
            path.parts.front() = rest;
        stripped = true;
    }
    if (stripped)
        rebuild_display(path);
    return stripped;
}

// Meant for the path after strip_leading_root, since a root or drive still present is refused. A
// "/" would make one part span several directories in openat, and a NUL would cut the name short
// there.
std::string unsafe_path_reason(const MemberPath& path)
{
    if (path.absolute)
        return "絶対パスです";
    if (path.parts.empty())
        return "名前が空です";
    if (platform::dos_drive_letter(path.parts.front()) != 0)
        return "ドライブ名を含むパスです";
    for (const auto& part : path.parts) {
        if (part == "..")
            return "「..」を含むパスです";
        if (part.find('\0') != std::string::npos)
            return "名前に NUL 文字があります";
        if (part.find('/') != std::string::npos)
            return "名前に「/」があります";
    }
    return {};
}

bool DestTree::open(const std::string& host_dir, std::string& problem)
{
    // EEXIST passes whatever is there; O_DIRECTORY below rejects anything but a directory. The
    // destination itself may be a symbolic link, as this open does not set O_NOFOLLOW.
    if (mkdir(host_dir.c_str(), 0777) != 0 && errno != EEXIST) {
        problem = errno_text(errno);
        return false;
    }
    m_root = UniqueFd(::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_root.valid()) {
        problem = errno_text(errno);
        return false;
    }
    return true;
}

DirectoryNames& DestTree::names_of(const std::string& key, int dir, bool made)
{
    // std::map keeps its elements in place as it grows, so the references and pointers handed out
    // stay good while the tree lives. A directory just made is empty and needs no reading.
    auto [it, is_new] = m_names.try_emplace(key);
    if (is_new && !made)
        it->second.read(dir);
    return it->second;
}

OpenedDirectory DestTree::open_directory(std::vector<std::string>& dirs, DirectoryProblem& problem)
{
    UniqueFd current(fcntl(m_root.get(), F_DUPFD_CLOEXEC, 0));
    if (!current.valid()) {
        problem = {false, errno_text(errno)};
        return {};
    }
    std::string key;
    DirectoryNames* names = &names_of(key, current.get(), false);
    for (auto& name : dirs) {
        // Resolving comes before mkdirat: with "DOCS" on disk, "docs" turns into "DOCS", also in
        // the caller's dirs, and no second directory appears.
        name = names->resolve(name);
        const bool made = mkdirat(current.get(), name.c_str(), 0777) == 0;
        if (!made && errno != EEXIST) {
            problem = {false, "ディレクトリ " + name + " を作成できません: " + errno_text(errno)};
            return {};
        }
        // Opens a single component, so O_NOFOLLOW, which looks at the last component only, covers
        // each step of the path.
        UniqueFd next(openat(current.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) {
            // Kept because fstatat may overwrite errno. The link test goes first: opening a link
            // with these flags can also end in ENOTDIR.
            int err = errno;
            struct stat st;
            if (fstatat(current.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                problem = {true, "パスがシンボリックリンク " + name + " を通ります"};
            else if (err == ENOTDIR)
                problem = {true, name + " はディレクトリではありません"};
            else
                problem = {false, "ディレクトリ " + name + " を開けません: " + errno_text(err)};
            return {};
        }
        // Built from the resolved spelling, so with "DOCS" on disk both "docs" and "DOCS" lead to
        // the key "DOCS/" and share one set of names.
        key += name + '/';
        names = &names_of(key, next.get(), made);
        current = std::move(next);
    }
    return {std::move(current), names};
}

}  // namespace zuv::lha
