// Opening a named archive and walking its members.
#include "lha/archive_walk.h"

#include <sys/stat.h>

#include "lha/dos_context.h"
#include "lha/member_names.h"
#include "platform/dos_fs.h"

namespace zuv::lha {

bool open_named_archive(const std::string& dos_name, ArchiveFile& archive, Report& report)
{
    auto& fs = platform::dos();
    auto host = fs.host_path(dos_name);
    std::string shown = dos_name;
    struct stat st;
    if (!host || stat(host->c_str(), &st) != 0) {
        // Only when the name as given leads to no file is the extension tried: "BACKUP" becomes
        // "BACKUP.LZH", while "BACKUP.OLD" comes back unchanged and needs no second look.
        std::string with_ext = with_default_extension(dos_name);
        if (with_ext != dos_name) {
            auto other = fs.host_path(with_ext);
            // host and shown change together and only on a hit, so a failure is otherwise reported
            // under the name as given.
            if (other && stat(other->c_str(), &st) == 0) {
                host = other;
                shown = with_ext;
            }
        }
    }
    // A host path whose file does not exist passes here; archive.open then fails and supplies the
    // text.
    if (!host) {
        report.fail(shown + ": " + platform::system_error_text(host.error()));
        return false;
    }
    std::string problem;
    if (!archive.open(*host, problem)) {
        report.fail(shown + ": " + problem);
        return false;
    }
    return true;
}

bool walk_members(const ArchiveFile& archive, const std::string& shown_name, Report& report,
                  const std::function<void(const MemberHeader&)>& visit)
{
    std::uint64_t offset = 0;
    for (;;) {
        HeaderRead r = read_header(archive, offset);
        switch (r.status) {
        case HeaderStatus::end:
            // Zero bytes after the end mark are padding behind members; a file of nothing but
            // zero bytes is no archive (an empty one is empty or holds the end mark alone).
            if (offset == 0 && archive.size() > 1) {
                report.fail(shown_name + ": 書庫ではありません (中身がすべて 0 です)");
                return false;
            }
            return true;
        case HeaderStatus::member:
            // The visit comes before the next header is read, so members ahead of a damaged spot
            // are already handled. r lives for one round: a visitor that needs the header later
            // must copy it.
            visit(r.header);
            // Only end() moves the walk on, so it has to lie beyond offset or the loop would not
            // finish.
            offset = r.header.end();
            break;
        case HeaderStatus::truncated:
            // With a method read, the message names the member; otherwise it gives the offset.
            if (!r.header.method.empty()) {
                report.fail(shown_name + ": 書庫が途中で切れています: " +
                            decode_member_path(r.header).display + ": " + r.problem);
                return false;
            }
            report.fail(shown_name + ": 書庫が途中で切れています (オフセット " + std::to_string(offset) +
                        "): " + r.problem);
            return false;
        case HeaderStatus::data_after_end:
            report.warn(shown_name + ": 書庫が壊れています: " + r.problem);
            return false;
        case HeaderStatus::damaged:
            report.fail(shown_name + ": 書庫が壊れています (オフセット " + std::to_string(offset) +
                        "): " + r.problem);
            return false;
        }
    }
}

}  // namespace zuv::lha
