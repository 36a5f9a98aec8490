// "l ARCHIVE" lists the members (with their file comments, when the header holds one);
// "t ARCHIVE" decodes each one and checks its CRC and length.
#include <cstdio>
#include <ctime>

#include "lha/archive_walk.h"
#include "lha/commands.h"
#include "lha/member_names.h"
#include "lha/member_reader.h"

namespace zuv::lha {
namespace {

// Converts through localtime_r, so the text follows the time zone of the running process; the
// usual 19 characters fit the buffer with room to spare.
std::string local_time_text(std::int64_t t)
{
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Checks that the command got exactly one argument and otherwise fails the report with the usage
// text. Callers read args[0] only after this returns true.
bool one_archive(const std::vector<std::string>& args, const char* usage, Report& report)
{
    if (args.size() != 1) {
        report.fail(usage);
        return false;
    }
    return true;
}

}  // namespace

void run_list(const std::vector<std::string>& args, Report& report)
{
    if (!one_archive(args, "使い方: l 書庫", report))
        return;
    ArchiveFile archive;
    if (!open_named_archive(args[0], archive, report))
        return;
    int count = 0;
    walk_members(archive, args[0], report, [&](const MemberHeader& h) {
        char line[96];
        // Only the columns of bounded width go through the fixed buffer, which snprintf would cut
        // at 95 characters; the path is appended as a std::string below and keeps its full length.
        std::snprintf(line, sizeof line, "%10llu %10llu %s %s ",
                      static_cast<unsigned long long>(h.original_size),
                      static_cast<unsigned long long>(h.compressed_size), h.method.c_str(),
                      local_time_text(h.mtime).c_str());
        MemberPath path = decode_member_path(h);
        report.note(line + std::string(path.absolute ? "\\" : "") + path.display);
        if (std::string comment = decode_member_comment(h); !comment.empty())
            report.note("    コメント: " + comment);
        // Directory entries are counted here too, whereas run_test leaves them out of both its
        // totals.
        ++count;
    });
    report.note(args[0] + ": 格納ファイル " + std::to_string(count) + " 個");
}

void run_test(const std::vector<std::string>& args, Report& report)
{
    if (!one_archive(args, "使い方: t 書庫", report))
        return;
    ArchiveFile archive;
    if (!open_named_archive(args[0], archive, report))
        return;
    int good = 0, bad = 0;
    walk_members(archive, args[0], report, [&](const MemberHeader& h) {
        // A "-lhd-" entry, which includes links stored that way, is neither decoded nor counted.
        if (h.is_directory_entry())
            return;
        std::string shown = decode_member_path(h).display;
        // The sink drops the bytes and returns true to accept each piece; only the status matters
        // here.
        DecodeStatus status = decode_member(archive, h,
                                            [](const std::uint8_t*, std::size_t) { return true; });
        if (status == DecodeStatus::ok) {
            ++good;
            report.note(shown + ": " + decode_status_text(status));
        } else {
            ++bad;
            // A bad member fails the report, but the callback just returns, so the walk is not
            // stopped from here and the totals still follow.
            report.fail(shown + ": " + decode_status_text(status));
        }
    });
    report.note(args[0] + ": 正常 " + std::to_string(good) + " 個、異常 " + std::to_string(bad) + " 個");
}

}  // namespace zuv::lha
