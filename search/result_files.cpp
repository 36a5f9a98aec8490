// The delete and copy of search results, entry by entry.
#include "search/result_files.h"

#include "listing/row_key.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"

namespace zuv {

std::vector<std::size_t> delete_result_files(const std::vector<ResultFile>& files)
{
    std::vector<std::size_t> deleted;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const platform::Status done = platform::dos().delete_file(files[i].path());
        if (done)
            deleted.push_back(i);
        else
            report_result_failure(files[i].shown, done.error());
    }
    return deleted;
}

int copy_result_files(const std::vector<ResultFile>& files, const std::string& target)
{
    const std::string dir = platform::normalise_target(target);
    auto& fs = platform::dos();
    int copied = 0;
    for (const ResultFile& file : files) {
        // A name a DOS path cannot carry is given to the target directory as it stands.
        // copy_file and copy_file_as refuse a copy onto the source itself (75) and leave it.
        const std::string name = file.name();
        const platform::Status done = dos_path_can_carry(name) ? fs.copy_file(file.path(), dir + name)
                                                               : fs.copy_file_as(file.path(), dir, name);
        if (done)
            ++copied;
        else
            report_result_failure(file.shown, done.error());
    }
    return copied;
}

}  // namespace zuv
