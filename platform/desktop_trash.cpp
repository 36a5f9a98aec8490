// Puts files into the desktop's trash: picks the trash directory (home trash, the trash of
// the file's mount, or the home trash by copy), writes the record exclusively under a
// unique name, then moves the file in; a failed move takes the record back.
#include "platform/desktop_trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/dos_fs_host.h"
#include "platform/host_path.h"

namespace zuv::platform {
namespace {

enum class Transfer { kRename, kCopy };

std::string parent_of(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string home_trash()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return host_child(data, "Trash");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return host_child(host_child(home, ".local/share"), "Trash");
    return {};
}

// A directory of ours that is no symbolic link, made with 0700 when missing; 0 or an errno.
int own_directory(const std::string& dir)
{
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return errno;
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return EACCES;
    return access(dir.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// The home trash with its parents, made as needed.
int make_home_trash(const std::string& trash)
{
    std::string partial;
    std::size_t pos = 1;
    while (pos != std::string::npos) {
        pos = trash.find('/', pos);
        partial = pos == std::string::npos ? trash : trash.substr(0, pos);
        if (pos != std::string::npos)
            ++pos;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return own_directory(trash);
}

// The topmost directory above `dir` on the same device: the mount point holding it.
std::string mount_top(const std::string& dir, dev_t device)
{
    std::string top = dir;
    while (top != "/") {
        std::string up = parent_of(top);
        struct stat st;
        if (stat(up.c_str(), &st) != 0 || st.st_dev != device)
            break;
        top = up;
    }
    return top;
}

// The trash directories of a mount, in the order to try them.
std::vector<std::string> mount_trashes(const std::string& top)
{
    std::vector<std::string> out;
    std::string uid = std::to_string(geteuid());
    std::string shared = host_child(top, ".Trash");
    struct stat st;
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        out.push_back(host_child(shared, uid));
    out.push_back(host_child(top, ".Trash-" + uid));
    return out;
}

std::string deletion_date()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// NAME for the n-th try: "a.txt", "a.2.txt", "a.3.txt"; a leading dot is no extension.
std::string numbered(const std::string& name, int n)
{
    if (n == 1)
        return name;
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name + "." + std::to_string(n);
    return name.substr(0, dot) + "." + std::to_string(n) + name.substr(dot);
}

int write_record(int fd, const std::string& path_line)
{
    std::string text = "[Trash Info]\nPath=" + trash_path_encoded(path_line) +
                       "\nDeletionDate=" + deletion_date() + "\n";
    if (int err = write_all(fd, text))
        return err;
    return fsync(fd) == 0 ? 0 : errno;
}

// Copies the file into `target` (synced, mode and date kept, the file checked unchanged by
// the copy) and deletes the original; on failure the copy is gone and the original stays.
// 0 or a DOS error number (57 for a file that changed during the copy).
int copy_then_delete(const std::string& host, const std::string& target)
{
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return last_dos_error();
    struct stat st;
    if (fstat(fd, &st) != 0) {
        int err = last_dos_error();
        close(fd);
        return err;
    }
    bool try_reflink = true;
    int err = replace_file(target, st.st_mode, false, &st.st_mtim, SyncPolicy::kAlways, [&](int out) {
        return copy_unchanged_source(fd, st, AT_FDCWD, host, out, try_reflink);
    });
    // A file changed since its copy was checked is not deleted; the older copy goes.
    if (err == 0 && source_unchanged(fd, st, AT_FDCWD, host) != 0) {
        unlink(target.c_str());
        err = kDeviceIoError;
    }
    close(fd);
    if (err)
        return err;
    if (unlink(host.c_str()) != 0) {
        err = last_dos_error();
        unlink(target.c_str());
        return err;
    }
    return 0;
}

// What trash_into returns when this trash cannot take the file (its directories cannot be
// made or written, or a rename would cross file systems): the caller tries the next one.
constexpr int kTryNextTrash = -1;

// Puts `host` into the trash `trash` under a unique name. 0, kTryNextTrash, or a DOS error
// number (the file stays where it was).
int trash_into(const std::string& trash, const std::string& host, const std::string& name,
               const std::string& path_line, Transfer transfer, TrashedFile& out)
{
    std::string files = host_child(trash, "files");
    std::string info = host_child(trash, "info");
    if (own_directory(trash) != 0 || own_directory(files) != 0 || own_directory(info) != 0)
        return kTryNextTrash;
    for (int n = 1; n < 10000; ++n) {
        std::string unique = numbered(name, n);
        std::string record = host_child(info, unique + ".trashinfo");
        std::string file = host_child(files, unique);
        int fd = open(record.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno == EACCES || errno == EROFS ? kTryNextTrash : last_dos_error();
        }
        struct stat st;
        if (lstat(file.c_str(), &st) == 0) {
            close(fd);
            unlink(record.c_str());
            continue;
        }
        int err = write_record(fd, path_line);
        if (close(fd) != 0 && err == 0)
            err = errno;
        if (err) {
            unlink(record.c_str());
            return dos_error_from_errno(err);
        }
        int failed = 0;
        if (transfer == Transfer::kRename) {
            if (renameat2(AT_FDCWD, host.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0)
                failed = errno == EXDEV ? kTryNextTrash : last_dos_error();
        } else {
            failed = copy_then_delete(host, file);
        }
        if (failed) {
            unlink(record.c_str());
            return failed;
        }
        out = {file, record};
        return 0;
    }
    return kFileAlreadyExists;
}

struct Candidate {
    std::string trash;
    std::string path_line;  // the Path= value before encoding
    Transfer transfer;
};

}  // namespace

std::string trash_path_encoded(std::string_view path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

Result<TrashedFile> put_in_desktop_trash(DosFileSystem& fs, std::string_view path)
{
    using R = Result<TrashedFile>;
    Result<std::string> located = fs.host_path(path);
    if (!located)
        return R::failure(located.error());
    HostEntry entry;
    if (int err = host_entry(*located, entry))
        return R::failure(dos_error_from_errno(err));
    if (!entry.is_regular())
        return R::failure(entry.dangling ? kFileNotFound : kPathFileAccessError);
    if (is_read_only(entry, *located))
        return R::failure(kPermissionDenied);

    char resolved[PATH_MAX];
    if (!realpath(parent_of(*located).c_str(), resolved))
        return R::failure(last_dos_error());
    std::string dir = resolved;
    std::string name = located->substr(located->rfind('/') + 1);
    std::string host = host_child(dir, name);
    struct stat own, dir_st;
    if (lstat(host.c_str(), &own) != 0 || stat(dir.c_str(), &dir_st) != 0)
        return R::failure(last_dos_error());

    std::vector<Candidate> candidates;
    std::string home = home_trash();
    struct stat home_st;
    bool home_usable = !home.empty() && make_home_trash(home) == 0 && stat(home.c_str(), &home_st) == 0;
    if (home_usable && home_st.st_dev == dir_st.st_dev) {
        candidates.push_back({home, host, Transfer::kRename});
    } else {
        std::string top = mount_top(dir, dir_st.st_dev);
        std::string relative = top == "/" ? host.substr(1) : host.substr(top.size() + 1);
        for (const std::string& trash : mount_trashes(top))
            candidates.push_back({trash, relative, Transfer::kRename});
        if (home_usable)
            candidates.push_back({home, host, Transfer::kCopy});
    }

    for (const Candidate& c : candidates) {
        TrashedFile out;
        int err = trash_into(c.trash, host, name, c.path_line, c.transfer, out);
        if (err == 0)
            return out;
        if (err != kTryNextTrash)
            return R::failure(err);
    }
    return R::failure(kPermissionDenied);
}

}  // namespace zuv::platform
