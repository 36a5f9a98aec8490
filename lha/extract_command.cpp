// "x ARCHIVE [DEST\]": extracts every member under DEST. Members are written to a temporary
// name and renamed into place once their length and CRC are right, so a damaged member
// leaves no file. A leading drive and leading separators are removed from member paths
// (said once in the report), paths with ".." refused, symbolic-link members skipped,
// set-uid, set-gid and sticky bits and ownership never applied, and an existing file is
// replaced only by a newer member and never when it is read-only. A member name meets an
// existing entry whose name differs only in letter case as that entry (it keeps its
// spelling, no second entry is made). Only a file that replaces one is flushed to disk before
// the rename, so that a crash cannot leave an empty file where a good one was.
// MacBinary-wrapped data of classic Mac OS members is given as its data fork. The members
// are checked in order on the calling thread and decoded side by side on worker threads;
// the report keeps the order of the archive.
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "lha/archive_walk.h"
#include "lha/commands.h"
#include "lha/dest_tree.h"
#include "lha/macbinary.h"
#include "lha/member_names.h"
#include "lha/member_reader.h"
#include "lha/ordered_work.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"
#include "platform/temp_file.h"

namespace zuv::lha {
namespace {

struct Counts {
    int extracted = 0, skipped = 0, failed = 0;
};

class Extractor {
public:
    Extractor(const ArchiveFile& archive, DestTree& dest, Report& report)
        : m_archive(archive), m_dest(dest), m_report(report), m_umask(current_umask()),
          m_work(OrderedWork::default_threads(kMaxThreads), [this](const WorkResult& r) { deliver(r); })
    {
    }

    void extract(const MemberHeader& h)
    {
        MemberPath path = decode_member_path(h);
        std::string shown = (path.absolute ? "\\" : "") + path.display;
        if (strip_leading_root(path)) {
            m_roots_stripped = true;
            if (!path.parts.empty())
                shown = path.display;
        }
        wait_if_in_flight(path);
        if (h.is_symlink()) {
            skip(skipped(shown, "シンボリックリンクは展開しません"));
            return;
        }
        if (std::string reason = unsafe_path_reason(path); !reason.empty()) {
            fail(refused(shown, reason));
            return;
        }
        DirectoryProblem problem;
        if (h.is_directory_entry()) {
            if (!m_dest.open_directory(path.parts, problem).fd.valid())
                fail(not_made(shown, problem));
            return;
        }
        std::vector<std::string> dirs(path.parts.begin(), path.parts.end() - 1);
        OpenedDirectory parent = m_dest.open_directory(dirs, problem);
        if (!parent.fd.valid()) {
            fail(not_made(shown, problem));
            return;
        }
        const std::string leaf = parent.names->resolve(path.parts.back());
        struct stat st;
        bool replaces = false;
        if (fstatat(parent.fd.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode)) {
                fail(refused(shown, "同じ名前のシンボリックリンクがあります"));
                return;
            }
            if (!S_ISREG(st.st_mode)) {
                fail(refused(shown, "同じ名前でファイルでないもの (ディレクトリなど) があります"));
                return;
            }
            if (h.mtime <= static_cast<std::int64_t>(st.st_mtime)) {
                skip(skipped(shown, "既存のファイルのほうが新しいか同じです"));
                return;
            }
            if (is_read_only(parent.fd.get(), leaf.c_str(), st)) {
                skip(skipped(shown, "既存のファイル " + leaf + " は読み取り専用です"));
                return;
            }
            replaces = true;
        }
        m_in_flight.insert(path_key(path.parts, path.parts.size()));
        auto dir = std::make_shared<UniqueFd>(std::move(parent.fd));
        m_work.add_work([this, h, dir, leaf, shown, replaces] {
            return write_file(h, dir->get(), leaf, shown, replaces);
        });
    }

    // The walk's own lines (damage met between members) follow those of the members
    // before it; then the counts.
    void summary(const std::string& archive_name, const Report& walk)
    {
        m_work.finish();
        const std::string& text = walk.text();
        for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(at, end - at);
            if (walk.failed())
                m_report.fail(line);
            else
                m_report.warn(line);
        }
        if (m_roots_stripped)
            m_report.note(archive_name + ": 格納ファイルのパスから先頭の区切りとドライブ名を取り除きました");
        m_report.note(archive_name + ": 展開 " + std::to_string(m_counts.extracted) + " 個、飛ばした " +
                      std::to_string(m_counts.skipped) + " 個、失敗 " + std::to_string(m_counts.failed) +
                      " 個");
    }

private:
    static constexpr unsigned kMaxThreads = 8;

    void skip(const std::string& line) { m_work.add_result({WorkResult::skipped, line}); }
    void fail(const std::string& line) { m_work.add_result({WorkResult::failed, line}); }

    // The lines of a member left out by rule, refused by rule, or not made for a failure
    // of the file system.
    static std::string skipped(const std::string& shown, const std::string& why)
    {
        return shown + " を飛ばしました: " + why;
    }
    static std::string refused(const std::string& shown, const std::string& why)
    {
        return shown + " は展開しませんでした: " + why;
    }
    static std::string cannot_create(const std::string& shown, const std::string& why)
    {
        return shown + " を作成できません: " + why;
    }
    static std::string not_made(const std::string& shown, const DirectoryProblem& problem)
    {
        return problem.refused ? refused(shown, problem.text) : cannot_create(shown, problem.text);
    }

    void deliver(const WorkResult& r)
    {
        switch (r.kind) {
        case WorkResult::done:
            ++m_counts.extracted;
            m_report.note(r.line);
            break;
        case WorkResult::skipped:
            ++m_counts.skipped;
            m_report.warn(r.line);
            break;
        case WorkResult::failed:
            ++m_counts.failed;
            m_report.fail(r.line);
            break;
        }
    }

    // Letter case folded, as names meet entries whatever their case.
    static std::string path_key(const std::vector<std::string>& parts, std::size_t count)
    {
        std::string key;
        for (std::size_t i = 0; i < count; ++i)
            key += platform::ascii_upper(parts[i]) + '/';
        return key;
    }

    // A member whose path, or a directory on its way, is a file still being written waits
    // for the members before it, so that it meets what extracting one by one leaves.
    void wait_if_in_flight(const MemberPath& path)
    {
        for (std::size_t n = 1; n <= path.parts.size(); ++n)
            if (m_in_flight.count(path_key(path.parts, n))) {
                m_work.finish();
                m_in_flight.clear();
                return;
            }
    }

    WorkResult write_file(const MemberHeader& h, int dir, const std::string& leaf, const std::string& shown,
                          bool replaces) const
    {
        std::string temp;
        UniqueFd fd(platform::create_temporary(dir, 0600, temp));
        if (!fd.valid())
            return {WorkResult::failed, cannot_create(shown, errno_text(errno))};
        int write_error = 0;
        off_t written = 0;
        auto to_file = [&](const std::uint8_t* d, std::size_t n) {
            if (!write_all(fd.get(), d, n)) {
                write_error = errno;
                return false;
            }
            // Start the write-back now, so that the flush before the rename finds little left.
            if (replaces)
                sync_file_range(fd.get(), written, static_cast<off_t>(n), SYNC_FILE_RANGE_WRITE);
            written += static_cast<off_t>(n);
            return true;
        };
        DecodeStatus status = decode_member(m_archive, h, unwrap_macbinary(h, to_file));
        std::string problem;
        if (status != DecodeStatus::ok) {
            problem = shown + ": " + decode_status_text(status);
            if (status == DecodeStatus::sink_failed)
                problem += ": " + errno_text(write_error);
        } else {
            mode_t perm = h.unix_mode ? (*h.unix_mode & 0777)
                                      : ((h.dos_attributes & platform::kAttrReadOnly) ? 0444 : 0666);
            struct timespec times[2] = {{0, UTIME_NOW}, {static_cast<time_t>(h.mtime), 0}};
            if (fchmod(fd.get(), perm & ~m_umask) != 0 || futimens(fd.get(), times) != 0 ||
                (replaces && fdatasync(fd.get()) != 0) || !fd.close() ||
                renameat(dir, temp.c_str(), dir, leaf.c_str()) != 0)
                problem = shown + " を書き込めません: " + errno_text(errno);
        }
        if (!problem.empty()) {
            unlinkat(dir, temp.c_str(), 0);
            return {WorkResult::failed, problem};
        }
        return {WorkResult::done, shown + " を展開しました"};
    }

    const ArchiveFile& m_archive;
    DestTree& m_dest;
    Report& m_report;
    mode_t m_umask;
    Counts m_counts;
    bool m_roots_stripped = false;
    std::set<std::string> m_in_flight;  // files handed to the workers since the last wait
    OrderedWork m_work;                 // last: its workers stop before the rest goes
};

// The host directory of a DEST argument ("OUT\", "C:\", "D:"), or of the current directory.
bool dest_host_dir(const std::vector<std::string>& args, std::string& host, Report& report)
{
    if (args.size() < 2) {
        char buf[PATH_MAX];
        if (getcwd(buf, sizeof buf) == nullptr) {
            report.fail("カレントディレクトリが見つかりません: " + errno_text(errno));
            return false;
        }
        host = buf;
        return true;
    }
    const std::string dest = platform::without_trailing_backslash(args[1]);
    auto path = platform::dos().host_path(dest);
    if (!path) {
        report.fail(args[1] + ": " + platform::system_error_text(path.error()));
        return false;
    }
    host = *path;
    return true;
}

}  // namespace

void run_extract(const std::vector<std::string>& args, Report& report)
{
    if (args.empty() || args.size() > 2) {
        report.fail("使い方: x 書庫 [展開先\\]");
        return;
    }
    ArchiveFile archive;
    if (!open_named_archive(args[0], archive, report))
        return;
    std::string host;
    if (!dest_host_dir(args, host, report))
        return;
    DestTree dest;
    std::string problem;
    if (!dest.open(host, problem)) {
        report.fail((args.size() > 1 ? args[1] : host) + ": " + problem);
        return;
    }
    Extractor extractor(archive, dest, report);
    Report walk;
    walk_members(archive, args[0], walk, [&](const MemberHeader& h) { extractor.extract(h); });
    extractor.summary(args[0], walk);
}

}  // namespace zuv::lha
