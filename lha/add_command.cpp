// "a ARCHIVE FILE...": creates an archive or adds to it. The new archive is written to a
// temporary file beside the old one: members of exactly the same name are replaced in
// place, the others copied byte for byte, new files appended; it is renamed over the old
// archive only when everything succeeded, so any failure leaves the old archive as it was.
// An archive named through a symbolic link is replaced where the link points; the link
// stays. A file that is not an archive, an archive with damage anywhere, and a read-only
// archive are never rewritten; an archive name with a wildcard is refused.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "lha/add_sources.h"
#include "lha/archive_walk.h"
#include "lha/commands.h"
#include "lha/dos_context.h"
#include "lha/member_names.h"
#include "lha/member_writer.h"
#include "platform/dos_error.h"
#include "platform/dos_fs.h"
#include "platform/temp_file.h"

namespace zuv::lha {
namespace {

struct Failure {
    std::string text;
};

const std::string kCannotWrite = "新しい書庫を書き込めません: ";

class ArchiveBuilder {
public:
    ArchiveBuilder(OutputFile& out, std::vector<std::string>& lines) : m_out(out), m_lines(lines) {}

    void copy_member(const ArchiveFile& old, const MemberHeader& m)
    {
        std::vector<std::uint8_t>& buf = m_copy_buffer;
        std::uint64_t at = m.offset, left = m.end() - m.offset;
        while (left > 0) {
            std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, buf.size()));
            if (!old.read_at(at, buf.data(), n))
                throw Failure{"書庫を読み込めません: " + errno_text(errno)};
            if (!m_out.write(buf.data(), n))
                throw Failure{kCannotWrite + errno_text(m_out.error())};
            at += n;
            left -= n;
        }
        ++m_kept;
    }

    void add_source(const AddSource& source, bool replacing)
    {
        // Not waiting: a file that became a FIFO since it was listed would block the open.
        UniqueFd fd(::open(source.host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat st;
        if (!fd.valid() || fstat(fd.get(), &st) != 0)
            throw Failure{source.shown + " を読み込めません: " + errno_text(errno)};
        if (!S_ISREG(st.st_mode))
            throw Failure{source.shown + " を読み込めません: 通常のファイルではありません"};
        SourceInfo info{static_cast<std::uint64_t>(st.st_size), st.st_mtime, st.st_mode};
        WrittenMember w = write_member(m_out, fd.get(), info, encode_member_name(source.parts));
        if (!w.ok) {
            if (w.read_failed)
                throw Failure{source.shown + " を読み込めません: " + errno_text(w.error)};
            throw Failure{kCannotWrite + errno_text(w.error)};
        }
        std::string path;
        for (const auto& p : source.parts)
            path += (path.empty() ? "" : "\\") + p;
        m_lines.push_back(path + (replacing ? " を置き換えました (" : " を追加しました (") + w.method + ", " +
                          std::to_string(w.original_size) + " → " + std::to_string(w.compressed_size) +
                          " バイト)");
        ++(replacing ? m_replaced : m_added);
    }

    void finish()
    {
        const std::uint8_t end_mark = 0;
        if (!m_out.write(&end_mark, 1) || !m_out.flush())
            throw Failure{kCannotWrite + errno_text(m_out.error())};
    }

    std::string counts() const
    {
        return "追加 " + std::to_string(m_added) + " 個、置き換え " + std::to_string(m_replaced) +
               " 個、そのまま " + std::to_string(m_kept) + " 個";
    }

private:
    OutputFile& m_out;
    std::vector<std::string>& m_lines;
    std::vector<std::uint8_t> m_copy_buffer = std::vector<std::uint8_t>(256 * 1024);
    int m_added = 0, m_replaced = 0, m_kept = 0;
};

// The file a symbolic link points to, so that it is replaced there; the path itself for
// anything else (a dangling link included).
std::string final_target(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::pair<std::string, std::string> split_host(const std::string& host)
{
    auto cut = host.rfind('/');
    if (cut == 0)
        return {"/", host.substr(1)};
    return {host.substr(0, cut), host.substr(cut + 1)};
}

}  // namespace

void run_add(const std::vector<std::string>& args, Report& report)
{
    if (args.size() < 2) {
        report.fail("使い方: a 書庫 ファイル...");
        return;
    }
    const std::string name = with_default_extension(args[0]);
    const std::string left_alone = "。書庫は元のままです";
    // The host would take "*" and "?" as letters of a new file's name.
    if (has_wildcard(name)) {
        report.fail(name + ": 書庫の名前にワイルドカード (* ?) は使えません");
        return;
    }
    auto host = platform::dos().host_path(name);
    if (!host) {
        report.fail(name + ": " + platform::system_error_text(host.error()));
        return;
    }
    *host = final_target(*host);
    struct stat ast {};
    const bool exists = stat(host->c_str(), &ast) == 0;
    ArchiveFile old;
    std::vector<MemberHeader> old_members;
    if (exists) {
        std::string problem;
        if (!old.open(*host, problem)) {
            report.fail(name + ": " + problem);
            return;
        }
        // Read-only as the program's file layer sees it: also for the super-user.
        if (is_read_only(AT_FDCWD, host->c_str(), ast)) {
            report.fail(name + ": " + platform::system_error_text(platform::kPermissionDenied) + left_alone);
            return;
        }
        if (!walk_members(old, name, report, [&](const MemberHeader& h) { old_members.push_back(h); })) {
            report.fail(name + ": 何も追加しませんでした" + left_alone);
            return;
        }
    }
    FileIdentity identity{ast.st_dev, ast.st_ino};
    std::vector<AddSource> sources = collect_sources({args.begin() + 1, args.end()},
                                                     exists ? &identity : nullptr, report);
    if (sources.empty()) {
        report.fail(name + ": 追加するファイルがありません" + (exists ? left_alone : ""));
        return;
    }

    auto [dir, base] = split_host(*host);
    UniqueFd dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string temp;
    UniqueFd fd;
    if (dir_fd.valid())
        fd = UniqueFd(platform::create_temporary(dir_fd.get(), 0600, temp));
    if (!fd.valid()) {
        report.fail(name + ": 新しい書庫を作成できません: " + errno_text(errno) + (exists ? left_alone : ""));
        return;
    }

    std::vector<std::string> lines;
    OutputFile out(fd.get());
    ArchiveBuilder builder(out, lines);
    try {
        std::map<std::string, const AddSource*> by_key;
        for (const auto& s : sources)
            by_key.emplace(s.key, &s);
        // A replaced name takes the place of its first member; further members of that name
        // (an archive may hold a name twice) go with it.
        for (const auto& m : old_members) {
            auto it = by_key.find(member_key(decode_member_path(m).parts));
            if (it == by_key.end()) {
                builder.copy_member(old, m);
            } else if (it->second) {
                builder.add_source(*it->second, /*replacing=*/true);
                it->second = nullptr;
            }
        }
        for (const auto& s : sources)
            if (by_key[s.key])
                builder.add_source(s, /*replacing=*/false);
        builder.finish();
        mode_t mode = exists ? (ast.st_mode & 0777) : (0666 & ~current_umask());
        // Only an archive that replaces one is flushed before the rename: a crash must not
        // leave an empty file where the old archive was.
        if ((exists && fsync(fd.get()) != 0) || fchmod(fd.get(), mode) != 0 || !fd.close())
            throw Failure{kCannotWrite + errno_text(errno)};
        if (renameat(dir_fd.get(), temp.c_str(), dir_fd.get(), base.c_str()) != 0)
            throw Failure{"書庫を置き換えられません: " + errno_text(errno)};
        if (exists)
            fsync(dir_fd.get());
    } catch (const Failure& f) {
        unlinkat(dir_fd.get(), temp.c_str(), 0);
        report.fail(name + ": " + f.text + (exists ? left_alone : ""));
        return;
    }
    for (const auto& line : lines)
        report.note(line);
    report.note(name + ": " + builder.counts());
}

}  // namespace zuv::lha
