// The members of an archive read through libarchive, placed and written under the
// destination.
#include "archive/member_extraction.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "archive/member_name_decoding.h"
#include "platform/temp_file.h"

namespace zuv {

namespace {

// Compares whole seconds first and nanoseconds only on a tie: a member of 100 s 0 ns is not newer
// than a file of 100 s 500 ns. Equal times give false, and so does a member without a time, so
// neither replaces what is on disk.
bool newer(struct archive_entry* entry, const struct stat& st)
{
    if (!archive_entry_mtime_is_set(entry))
        return false;
    const time_t sec = archive_entry_mtime(entry);
    const long nsec = archive_entry_mtime_nsec(entry);
    return sec > st.st_mtim.tv_sec || (sec == st.st_mtim.tv_sec && nsec > st.st_mtim.tv_nsec);
}

}  // namespace

// A std::string cannot be built from null, so a missing text gets a fixed wording.
std::string archive_error(struct archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "原因不明のエラー";
}

MemberExtraction::MemberExtraction(const std::string& shown_name, UnpackProgress& progress)
    : m_report(shown_name), m_progress(progress)
{
}

// Decodes and splits the name, then tests in order: refused path, overlong component, encryption,
// hard link, file type. Leaving a member out still returns true, so the caller goes on to the next
// header; false comes only from file(), when its data ended in a fatal error.
bool MemberExtraction::member(struct archive* a, struct archive_entry* entry)
{
    const char* raw = archive_entry_pathname(entry);
    if (!raw)
        raw = archive_entry_pathname_utf8(entry);
    if (!raw) {
        m_report.left_out("（名前を読めないメンバー）", "名前を読めないため解凍しません");
        return true;
    }
    const std::string name = decode(raw);
    // Set before the tests below, so last() also names a member that is then left out.
    m_last = name;
    MemberPath path = split_member_path(name);
    if (path.root_removed)
        m_report.root_removed();
    if (path.parts.empty() && archive_entry_filetype(entry) == AE_IFDIR)
        return true;   // the destination itself (".", "/")
    // The whole name is shown here, not the split parts, so the user sees what was refused:
    // "a/../b" appears as "a\..\b".
    if (!path.refused.empty())
        return left_out(as_shown(name), path.refused);
    const std::string shown = shown_path(path.parts);
    // NAME_MAX counts bytes, not characters: with a limit of 255, 86 kana of three UTF-8 bytes
    // each (258) are already too long. Directory components are tested as well as the leaf.
    for (const std::string& part : path.parts)
        if (part.size() > NAME_MAX)
            return left_out(shown, "名前が長すぎて解凍先に作れません");
    if (archive_entry_is_encrypted(entry))
        return left_out(shown, kEncrypted);
    // Tested before the file type, since a hard link entry may also call itself a regular file and
    // would then be written as one without its data. The target is decoded as member names are, so
    // both spell the same path.
    if (const char* target = archive_entry_hardlink(entry))
        return hard_link(path, shown, decode(target));
    switch (archive_entry_filetype(entry)) {
    case AE_IFDIR: {
        std::string problem;
        // Only the path is handed on; the entry's mode and time are not applied to the directory.
        if (m_dest.open_directory(path.parts, problem).fd < 0)
            return left_out(shown, problem);
        return true;
    }
    case AE_IFREG:
        return file(a, entry, path, shown);
    case AE_IFLNK:
        return left_out(shown, "シンボリックリンクのため解凍しません");
    default:
        return left_out(shown, "デバイスファイルなどの特殊なファイルのため解凍しません");
    }
}


// Outside ZIP nothing tells the encoding, so UTF-8 is tried first. In a ZIP only names found in
// utf8_names, compared by their raw bytes, count as UTF-8; if the directory could not be read,
// each name is taken as unflagged.
std::string MemberExtraction::decode(const char* raw) const
{
    if (!m_zip)
        return decode_member_name(raw, NameBytes::unknown);
    if (!m_zip->read)
        return decode_member_name(raw, NameBytes::unflagged);
    return decode_member_name(raw, m_zip->utf8_names.count(raw) ? NameBytes::utf8 : NameBytes::unflagged);
}

std::string MemberExtraction::as_shown(std::string name)
{
    for (char& c : name)
        if (c == '/')
            c = '\\';
    return name;
}

// Returns true so that a caller can end with it and mean "go on with the next member". place() has
// the opposite sense and returns false itself.
bool MemberExtraction::left_out(const std::string& shown, const std::string& reason)
{
    m_report.left_out(shown, reason);
    return true;
}

std::string MemberExtraction::create_problem(int error)
{
    if (error == ENAMETOOLONG || error == EILSEQ || error == EINVAL)
        return "この名前は解凍先に作れません";
    return std::string("ファイルを作れません（") + std::strerror(error) + "）";
}

// For "a/b/c.txt" this opens a/b and looks up c.txt there. `st` is filled only when `exists` comes
// back true, and then describes a regular file.
bool MemberExtraction::place(const MemberPath& path, const std::string& shown, ExtractDestination::Directory& dir,
                             std::string& leaf, struct stat& st, bool& exists)
{
    std::string problem;
    dir = m_dest.open_directory({path.parts.begin(), path.parts.end() - 1}, problem);
    if (dir.fd < 0) {
        left_out(shown, problem);
        return false;
    }
    leaf = m_dest.spelling(dir, path.parts.back());
    // Without AT_SYMLINK_NOFOLLOW a link would be described as its target and the S_ISLNK test
    // below could never match.
    exists = fstatat(dir.fd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        left_out(shown, "同じ名前のシンボリックリンクがあるため解凍しません");
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        left_out(shown, "同じ名前のファイル以外のものがあるため解凍しません");
        return false;
    }
    return true;
}

// The target is settled before the link's own place, because place() opens another directory. From
// then on the target is reached only through the duplicated descriptor and target_leaf.
bool MemberExtraction::hard_link(const MemberPath& path, const std::string& shown, const std::string& target_name)
{
    MemberPath target = split_member_path(target_name);
    if (!target.refused.empty())
        return left_out(shown, "リンク先 " + target_name + " を解凍先の中に置けないため解凍しません");
    std::string problem;
    ExtractDestination::Directory target_dir =
        m_dest.open_directory({target.parts.begin(), target.parts.end() - 1}, problem, false);
    if (target_dir.fd < 0)
        return left_out(shown, "リンク先 " + shown_path(target.parts) + " が解凍されていないため解凍しません");
    // The target's directory stays open only until the next open_directory call.
    UniqueFd held(fcntl(target_dir.fd, F_DUPFD_CLOEXEC, 0));
    const std::string target_leaf = m_dest.spelling(target_dir, target.parts.back());
    struct stat target_st;
    if (!held.valid() || fstatat(held.get(), target_leaf.c_str(), &target_st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(target_st.st_mode))
        return left_out(shown, "リンク先 " + shown_path(target.parts) + " が解凍されていないため解凍しません");
    ExtractDestination::Directory dir;
    std::string leaf;
    struct stat st;
    bool exists = false;
    if (!place(path, shown, dir, leaf, st, exists))
        return true;
    // Unlike file(), no times are compared: whatever already has the name stays.
    if (exists)
        return left_out(shown, "同じ名前のファイルがあるため解凍しません");
    if (linkat(held.get(), target_leaf.c_str(), dir.fd, leaf.c_str(), 0) != 0)
        return left_out(shown, create_problem(errno));
    m_dest.added(dir, leaf);
    m_report.extracted();
    return true;
}

// All reasons to keep an existing file are tested before anything is created. The data then goes
// to a temporary name in the same directory, so the final rename replaces the old file in one
// step.
bool MemberExtraction::file(struct archive* a, struct archive_entry* entry, const MemberPath& path, const std::string& shown)
{
    ExtractDestination::Directory dir;
    std::string leaf;
    struct stat st;
    bool exists = false;
    if (!place(path, shown, dir, leaf, st, exists))
        return true;
    if (exists && !newer(entry, st))
        return left_out(shown, "既にあるファイルの方が新しいか同じ日時のため置き換えません");
    // Renaming over a file needs write permission on the directory only, so the system would not
    // protect a read-only file here.
    if (exists && (st.st_mode & S_IWUSR) == 0)
        return left_out(shown, "既にあるファイルが読み取り専用のため置き換えません");
    // The permission bits go through the umask as the file is made; set-uid, set-gid and
    // sticky bits never.
    mode_t perm = archive_entry_perm(entry) & 0777;
    // A member without permission bits would give an unreadable file; 0666 under a umask of 022
    // becomes 0644.
    if (perm == 0)
        perm = 0666;
    std::string temp;
    UniqueFd fd(platform::create_temporary(dir.fd, perm, temp));
    if (!fd.valid())
        return left_out(shown, create_problem(errno));
    std::string problem;
    bool readable = true;
    if (!write_data(a, entry, fd.get(), problem, readable)) {
        unlinkat(dir.fd, temp.c_str(), 0);
        left_out(shown, problem);
        // A member that failed alone gives true and the archive goes on; a fatal read error gives
        // false.
        return readable;
    }
    // The access time becomes now; the modification time is left as writing made it unless the
    // member has one. This must follow write_data, as each write moves the modification time.
    struct timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    if (archive_entry_mtime_is_set(entry))
        times[1] = {archive_entry_mtime(entry), archive_entry_mtime_nsec(entry)};
    // The order matters: flush, close, then rename, and the first failure skips the rest. Flushing
    // before the rename keeps a crash from leaving an incomplete file where the old one was, and
    // close may still report a write error.
    if (futimens(fd.get(), times) != 0 ||
        (exists && fdatasync(fd.get()) != 0) || !fd.close() ||
        renameat(dir.fd, temp.c_str(), dir.fd, leaf.c_str()) != 0) {
        // Saved first, since unlinkat may overwrite errno.
        const int error = errno;
        unlinkat(dir.fd, temp.c_str(), 0);
        return left_out(shown, create_problem(error));
    }
    m_dest.added(dir, leaf);
    m_report.extracted();
    return true;
}

// Each block is written at its own offset, so gaps in a sparse member stay holes in the new file.
bool MemberExtraction::write_data(struct archive* a, struct archive_entry* entry, int fd, std::string& problem, bool& readable)
{
    la_int64_t end = 0;
    for (;;) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int r = archive_read_data_block(a, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            break;
        // Results down to ARCHIVE_WARN still deliver data. ARCHIVE_FAILED costs this member only;
        // ARCHIVE_FATAL ends the archive and is kept for damage().
        if (r < ARCHIVE_WARN) {
            readable = r != ARCHIVE_FATAL;
            // member() already turned away entries marked as encrypted, so a mark found here
            // appeared while the data was being read.
            problem = archive_entry_is_encrypted(entry) ? kEncrypted : "読めません（" + archive_error(a) + "）";
            if (!readable)
                m_damage = archive_error(a);
            return false;
        }
        // pwrite may take less than asked: after 1000 of 4096 bytes the next round writes the
        // remaining 3096, 1000 further on.
        for (size_t done = 0; done < size;) {
            const ssize_t n = pwrite(fd, static_cast<const char*>(block) + done, size - done,
                                     static_cast<off_t>(offset) + static_cast<off_t>(done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                problem = std::string("書き込めません（") + std::strerror(errno) + "）";
                return false;
            }
            done += static_cast<size_t>(n);
        }
        // The furthest byte written so far. If the last block ends at 4096 and the entry's size is
        // 10000, the ftruncate below extends the file to 10000.
        end = std::max<la_int64_t>(end, offset + static_cast<la_int64_t>(size));
        // Filter -1 counts bytes at the archive file's end of the filter chain, the same measure
        // as archive_size, not unpacked bytes.
        m_progress.bytes_read.store(static_cast<std::uint64_t>(archive_filter_bytes(a, -1)),
                                    std::memory_order_relaxed);
    }
    // A sparse member may end in a hole.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > end &&
        ftruncate(fd, static_cast<off_t>(archive_entry_size(entry))) != 0) {
        problem = std::string("書き込めません（") + std::strerror(errno) + "）";
        return false;
    }
    return true;
}

}  // namespace zuv
