// The name a copied or moved file gets in its target directory.
#include "fileops/target_path.h"

#include <sys/stat.h>

#include "listing/row_address.h"
#include "listing/row_key.h"
#include "platform/dos_fs.h"
#include "platform/host_path.h"

namespace zuv {

std::string target_name_in(const std::string& t, int row)
{
    auto& fs = platform::dos();
    const std::string real = row_real_name(row);
    auto dir = fs.host_path(t);
    if (!dir)
        return real;
    struct stat st;
    if (lstat(platform::host_child(*dir, real).c_str(), &st) == 0 || row_has_case_twin(row) ||
        !dos_path_can_carry(real) || !fs.exists_normal(t + real))
        return real;
    auto other_case = fs.host_path(t + real);
    return other_case ? other_case->substr(other_case->rfind('/') + 1) : real;
}

std::string target_entry(const std::string& t, const std::string& name)
{
    auto dir = platform::dos().host_path(t);
    return dir ? platform::host_child(*dir, name) : t + name;
}

}  // namespace zuv
