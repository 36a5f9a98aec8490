// One archive read through libarchive and written under the destination: its members
// placed by the rules of extract_destination.h and written one by one, or left out with
// the reason in the report.
#include "archive/libarchive_extract.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <limits.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "archive/archive_kind.h"
#include "archive/extract_destination.h"
#include "archive/member_name_decoding.h"
#include "platform/temp_file.h"

namespace zuv {

namespace {

// The report of one archive's extraction, in the words of the LHA library's reports: one
// line per member left out (with the reason), one line when leading separators or drive
// letters were removed, a line where a damaged archive stopped, and the counts. Its result
// is that of an LHA call: 0 everything extracted, 1 extracted with members left out, 2
// nothing extracted that should have been.
class UnpackReport {
public:
    explicit UnpackReport(std::string archive) : m_archive(std::move(archive)) {}

    void extracted() { ++m_extracted; }
    void left_out(const std::string& member, const std::string& reason);
    void root_removed() { m_root_removed = true; }
    // The archive could not be opened or read further; `where` says where ("X の後",
    // "X の途中"; "" at its start).
    void stopped(const std::string& where, const std::string& error);

    int result() const;
    // Every line, ended by CR LF but the last, with the counts at the end.
    std::string text() const;

private:
    std::string m_archive;
    std::string m_lines;
    int m_extracted = 0, m_left_out = 0;
    bool m_root_removed = false, m_stopped = false;
};

// Control characters of a name (possible in any archive) would break the report's lines.
std::string one_line(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

void UnpackReport::left_out(const std::string& member, const std::string& reason)
{
    ++m_left_out;
    m_lines += m_archive + ": " + one_line(member) + ": " + reason + "\r\n";
}

void UnpackReport::stopped(const std::string& where, const std::string& error)
{
    m_stopped = true;
    m_lines += m_archive + ": 書庫が壊れているか読めないため、" + (where.empty() ? "初め" : one_line(where)) +
               "で解凍をやめました（" + one_line(error) + "）\r\n";
}

int UnpackReport::result() const
{
    if (!m_stopped && m_left_out == 0)
        return 0;
    return m_extracted > 0 ? 1 : 2;
}

std::string UnpackReport::text() const
{
    std::string text = m_lines;
    if (m_root_removed)
        text += m_archive + ": メンバー名の先頭の「\\」とドライブ名を取り除いて解凍しました\r\n";
    text += m_archive + ": " + std::to_string(m_extracted) + " 個のファイルを解凍しました";
    if (m_left_out > 0)
        text += "、" + std::to_string(m_left_out) + " 個は解凍していません";
    return text;
}

constexpr const char* kEncrypted = "パスワード付きのため解凍できません";

// libarchive's text of the last error of `a`.
std::string archive_error(struct archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "原因不明のエラー";
}

bool newer(struct archive_entry* entry, const struct stat& st)
{
    if (!archive_entry_mtime_is_set(entry))
        return false;
    const time_t sec = archive_entry_mtime(entry);
    const long nsec = archive_entry_mtime_nsec(entry);
    return sec > st.st_mtim.tv_sec || (sec == st.st_mtim.tv_sec && nsec > st.st_mtim.tv_nsec);
}

// The members of one archive, each placed under the destination and written, or left out
// with its reason in the report.
class MemberExtraction {
public:
    MemberExtraction(const std::string& shown_name, UnpackProgress& progress);

    UnpackReport& report() { return m_report; }
    bool open_destination(const std::string& host, std::string& problem)
    {
        return m_dest.open(host, problem);
    }
    // The names of a ZIP archive: which are flagged UTF-8 (kept by the caller meanwhile).
    void use_zip_flags(const ZipNameFlags& flags) { m_zip = &flags; }

    // The member whose header was just read; false when the archive cannot be read further.
    bool member(struct archive* a, struct archive_entry* entry);

    // The last member met, and what stopped the reading of the archive in its data.
    const std::string& last() const { return m_last; }
    const std::string& damage() const { return m_damage; }

private:
    std::string decode(const char* raw) const;
    // A name as it stands, with "\" between its components.
    static std::string as_shown(std::string name);
    bool left_out(const std::string& shown, const std::string& reason);
    static std::string create_problem(int error);
    // Where the leaf of `path` goes: its directory open and the leaf as spelled on disk; an
    // entry already there is described in `st` (`exists`). False when the member is left out.
    bool place(const MemberPath& path, const std::string& shown, ExtractDestination::Directory& dir,
               std::string& leaf, struct stat& st, bool& exists);
    bool hard_link(const MemberPath& path, const std::string& shown, const std::string& target_name);
    bool file(struct archive* a, struct archive_entry* entry, const MemberPath& path,
              const std::string& shown);
    // The member's data into `fd`; false with `problem` set when it could not be read or
    // written, and `readable` false when the archive cannot be read further.
    bool write_data(struct archive* a, struct archive_entry* entry, int fd, std::string& problem,
                    bool& readable);

    UnpackReport m_report;
    UnpackProgress& m_progress;
    ExtractDestination m_dest;
    const ZipNameFlags* m_zip = nullptr;
    std::string m_last;
    std::string m_damage;
};

MemberExtraction::MemberExtraction(const std::string& shown_name, UnpackProgress& progress)
    : m_report(shown_name), m_progress(progress)
{
}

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
    m_last = name;
    MemberPath path = split_member_path(name);
    if (path.root_removed)
        m_report.root_removed();
    if (path.parts.empty() && archive_entry_filetype(entry) == AE_IFDIR)
        return true;  // the destination itself (".", "/")
    if (!path.refused.empty())
        return left_out(as_shown(name), path.refused);
    const std::string shown = shown_path(path.parts);
    for (const std::string& part : path.parts)
        if (part.size() > NAME_MAX)
            return left_out(shown, "名前が長すぎて解凍先に作れません");
    if (archive_entry_is_encrypted(entry))
        return left_out(shown, kEncrypted);
    if (const char* target = archive_entry_hardlink(entry))
        return hard_link(path, shown, decode(target));
    switch (archive_entry_filetype(entry)) {
    case AE_IFDIR: {
        std::string problem;
        if (m_dest.open_directory(path.parts, problem).fd < 0)
            return left_out(shown, problem);
        return true;
    }
    case AE_IFREG: return file(a, entry, path, shown);
    case AE_IFLNK: return left_out(shown, "シンボリックリンクのため解凍しません");
    default: return left_out(shown, "デバイスファイルなどの特殊なファイルのため解凍しません");
    }
}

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

bool MemberExtraction::place(const MemberPath& path, const std::string& shown,
                             ExtractDestination::Directory& dir, std::string& leaf, struct stat& st,
                             bool& exists)
{
    std::string problem;
    dir = m_dest.open_directory({path.parts.begin(), path.parts.end() - 1}, problem);
    if (dir.fd < 0) {
        left_out(shown, problem);
        return false;
    }
    leaf = m_dest.spelling(dir, path.parts.back());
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

bool MemberExtraction::hard_link(const MemberPath& path, const std::string& shown,
                                 const std::string& target_name)
{
    MemberPath target = split_member_path(target_name);
    if (!target.refused.empty())
        return left_out(shown, "リンク先 " + target_name + " を解凍先の中に置けないため解凍しません");
    std::string problem;
    ExtractDestination::Directory target_dir = m_dest.open_directory(
        {target.parts.begin(), target.parts.end() - 1}, problem, false);
    if (target_dir.fd < 0)
        return left_out(shown,
                        "リンク先 " + shown_path(target.parts) + " が解凍されていないため解凍しません");
    // The target's directory stays open only until the next open_directory call.
    UniqueFd held(fcntl(target_dir.fd, F_DUPFD_CLOEXEC, 0));
    const std::string target_leaf = m_dest.spelling(target_dir, target.parts.back());
    struct stat target_st;
    if (!held.valid() || fstatat(held.get(), target_leaf.c_str(), &target_st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(target_st.st_mode))
        return left_out(shown,
                        "リンク先 " + shown_path(target.parts) + " が解凍されていないため解凍しません");
    ExtractDestination::Directory dir;
    std::string leaf;
    struct stat st;
    bool exists = false;
    if (!place(path, shown, dir, leaf, st, exists))
        return true;
    if (exists)
        return left_out(shown, "同じ名前のファイルがあるため解凍しません");
    if (linkat(held.get(), target_leaf.c_str(), dir.fd, leaf.c_str(), 0) != 0)
        return left_out(shown, create_problem(errno));
    m_dest.added(dir, leaf);
    m_report.extracted();
    return true;
}

bool MemberExtraction::file(struct archive* a, struct archive_entry* entry, const MemberPath& path,
                            const std::string& shown)
{
    ExtractDestination::Directory dir;
    std::string leaf;
    struct stat st;
    bool exists = false;
    if (!place(path, shown, dir, leaf, st, exists))
        return true;
    if (exists && !newer(entry, st))
        return left_out(shown, "既にあるファイルの方が新しいか同じ日時のため置き換えません");
    if (exists && (st.st_mode & S_IWUSR) == 0)
        return left_out(shown, "既にあるファイルが読み取り専用のため置き換えません");
    // The permission bits go through the umask as the file is made; set-uid, set-gid and
    // sticky bits never.
    mode_t perm = archive_entry_perm(entry) & 0777;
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
        return readable;
    }
    struct timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    if (archive_entry_mtime_is_set(entry))
        times[1] = {archive_entry_mtime(entry), archive_entry_mtime_nsec(entry)};
    if (futimens(fd.get(), times) != 0 || (exists && fdatasync(fd.get()) != 0) || !fd.close() ||
        renameat(dir.fd, temp.c_str(), dir.fd, leaf.c_str()) != 0) {
        const int error = errno;
        unlinkat(dir.fd, temp.c_str(), 0);
        return left_out(shown, create_problem(error));
    }
    m_dest.added(dir, leaf);
    m_report.extracted();
    return true;
}

bool MemberExtraction::write_data(struct archive* a, struct archive_entry* entry, int fd,
                                  std::string& problem, bool& readable)
{
    la_int64_t end = 0;
    for (;;) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int r = archive_read_data_block(a, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            readable = r != ARCHIVE_FATAL;
            problem = archive_entry_is_encrypted(entry) ? kEncrypted
                                                        : "読めません（" + archive_error(a) + "）";
            if (!readable)
                m_damage = archive_error(a);
            return false;
        }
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
        end = std::max<la_int64_t>(end, offset + static_cast<la_int64_t>(size));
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

// libarchive converts names that the archive stores in UTF-16 or flags as UTF-8 into the
// character set of the thread's locale; this thread reads in C.UTF-8 meanwhile, so that
// such names arrive as UTF-8 and the others as their own bytes.
class Utf8Locale {
public:
    Utf8Locale() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
    {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~Utf8Locale()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous = nullptr;
};

struct Reader {
    struct archive* a = new_archive_reader();
    ~Reader()
    {
        if (a)
            archive_read_free(a);
    }
};

}  // namespace

UnpackOutcome extract_with_libarchive(const std::string& host_archive, const std::string& shown_name,
                                      const std::string& host_destination, UnpackProgress& progress)
{
    Utf8Locale utf8;
    MemberExtraction extraction(shown_name, progress);
    UnpackReport& report = extraction.report();
    auto outcome = [&report] { return UnpackOutcome{report.result(), report.text()}; };
    struct stat st;
    if (stat(host_archive.c_str(), &st) == 0)
        progress.archive_size.store(static_cast<std::uint64_t>(st.st_size));
    Reader reader;
    if (!reader.a || archive_read_open_filename(reader.a, host_archive.c_str(), 256 << 10) != ARCHIVE_OK) {
        report.stopped("", reader.a ? archive_error(reader.a) : "メモリが足りません");
        return outcome();
    }
    std::string problem;
    if (!extraction.open_destination(host_destination, problem)) {
        report.stopped("", "解凍先を開けません: " + problem);
        return outcome();
    }
    ZipNameFlags zip_flags;
    bool first = true;
    for (;;) {
        struct archive_entry* entry = nullptr;
        const int r = archive_read_next_header(reader.a, &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN && (r == ARCHIVE_FATAL || !entry)) {
            // Archives whose names are encrypted too (7z) stop here.
            const std::string error = archive_read_has_encrypted_entries(reader.a) > 0
                                          ? kEncrypted
                                          : archive_error(reader.a);
            report.stopped(extraction.last().empty() ? "" : extraction.last() + " の後", error);
            break;
        }
        if (first && (archive_format(reader.a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP) {
            zip_flags = read_zip_name_flags(host_archive);
            extraction.use_zip_flags(zip_flags);
        }
        first = false;
        if (r == ARCHIVE_FAILED) {
            // This member's header is unusable; the next may still be read.
            const char* name = archive_entry_pathname(entry);
            report.left_out(name ? name : "（名前を読めないメンバー）",
                            "読めません（" + archive_error(reader.a) + "）");
            continue;
        }
        if (!extraction.member(reader.a, entry)) {
            report.stopped(extraction.last() + " の途中", extraction.damage());
            break;
        }
        progress.bytes_read.store(static_cast<std::uint64_t>(archive_filter_bytes(reader.a, -1)),
                                  std::memory_order_relaxed);
    }
    return outcome();
}

}  // namespace zuv
