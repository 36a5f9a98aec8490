// The delete and copy of search results, entry by entry.
#include "search/result_files.h"

#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "search/result_report.h"

namespace zuv {

std::vector<std::size_t> delete_result_files(const std::vector<std::string>& paths)
{
    std::vector<std::size_t> deleted;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const platform::Status done = platform::dos().delete_file(paths[i]);
        if (done)
            deleted.push_back(i);
        else
            report_result_failure(paths[i], done.error());
    }
    return deleted;
}

std::string normalized_copy_target(std::string target)
{
    if (target.size() == 1)
        target += ':';
    if (!target.empty() && !target.ends_with('\\') && !target.ends_with(':'))
        target += '\\';
    return target;
}

int copy_result_files(const std::vector<std::string>& paths, const std::string& target)
{
    const std::string dir = normalized_copy_target(target);
    int copied = 0;
    for (const std::string& path : paths) {
        const std::string to = dir + platform::last_dos_component(path);
        // copy_file refuses a copy onto the source itself (75) and leaves it as it was.
        const platform::Status done = platform::dos().copy_file(path, to);
        if (done)
            ++copied;
        else
            report_result_failure(path, done.error());
    }
    return copied;
}

}  // namespace zuv
