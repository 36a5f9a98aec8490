// The extraction destination, reached only through directories opened with O_NOFOLLOW.
#include "lha/dest_tree.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/dos_path.h"

namespace zuv::lha {

namespace {

// Prepares member paths and opens the directories they need below one destination. A caller first
// runs strip_leading_root, then unsafe_path_reason on what is left, and only then open_directory
// on the components before the file name. The first two work on the text alone; the last walks
// down from m_root one component at a time. Display text is rebuilt after stripping so that it
// agrees with the parts.
void rebuild_display(MemberPath& path) {
    path.display.clear();
    for (const auto& part : path.parts) {
        if (!path.display.empty())
            path.display += '\\';
        path.display += part;
    }
}

}  // namespace

bool strip_leading_root(MemberPath& path) {
    bool stripped = path.absolute;
    path.absolute = false;
    // "C:\DIR\NAME" comes as the components "C:", "DIR", "NAME"; "C:NAME" as "C:NAME".
    if (!stripped && !path.parts.empty() && platform::dos_drive_letter(path.parts.front()) != 0) {
        std::string rest = path.parts.front().substr(2);
        if (rest.empty())
            path.parts.erase(path.parts.begin());
        else
            path.parts.front() = rest;
        // At most one root is removed: an absolute path whose first component is "C:" loses only
        // its separator, and unsafe_path_reason then refuses the drive.
        stripped = true;
    }
    if (stripped)
        rebuild_display(path);
    return stripped;
}

std::string unsafe_path_reason(const MemberPath& path) {
    if (path.absolute)
        return "absolute path";
    // Must come before the front() below. A bare "C:\" ends here, as stripping leaves it no
    // components.
    if (path.parts.empty())
        return "empty name";
    if (platform::dos_drive_letter(path.parts.front()) != 0)
        return "path with a drive letter";
    for (const auto& part : path.parts) {
        if (part == "..")
            return "path with \"..\"";
        // The system calls take C strings, so a NUL would cut the name short, and a "/" would make
        // one component act as several.
        if (part.find('\0') != std::string::npos)
            return "name holds a NUL byte";
        if (part.find('/') != std::string::npos)
            return "name holds a \"/\"";
    }
    return {};
}

bool DestTree::open(const std::string& host_dir, std::string& problem) {
    if (mkdir(host_dir.c_str(), 0777) != 0 && errno != EEXIST) {
        problem = errno_text(errno);
        return false;
    }
    // EEXIST above may also mean a plain file, which O_DIRECTORY refuses here. The destination
    // itself may be a symbolic link; only components below it may not.
    m_root = UniqueFd(::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_root.valid()) {
        problem = errno_text(errno);
        return false;
    }
    return true;
}

UniqueFd DestTree::open_directory(const std::vector<std::string>& dirs,
                                  std::string& problem) const {
    // Works on a duplicate so that m_root stays open for later members; with no dirs the duplicate
    // itself is returned.
    UniqueFd current(fcntl(m_root.get(), F_DUPFD_CLOEXEC, 0));
    if (!current.valid()) {
        problem = errno_text(errno);
        return {};
    }
    for (const auto& name : dirs) {
        if (mkdirat(current.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
            problem = "cannot create directory " + name + ": " + errno_text(errno);
            return {};
        }
        UniqueFd next(openat(current.get(), name.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) {
            // Saved because fstatat may overwrite errno. A symbolic link can fail with ENOTDIR as
            // well, so the link test comes first.
            int err = errno;
            struct stat st;
            if (fstatat(current.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode))
                problem = "the path goes through the symbolic link " + name;
            else if (err == ENOTDIR)
                problem = name + " exists and is not a directory";
            else
                problem = "cannot open directory " + name + ": " + errno_text(err);
            return {};
        }
        current = std::move(next);
    }
    return current;
}

}  // namespace zuv::lha
