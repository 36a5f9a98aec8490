// Target normalisation and the target's name.
#include "fileops/target_path.h"

#include <cctype>

#include "listing/row_key.h"
#include "platform/dos_fs.h"

namespace zuv {

std::string normalise_target(std::string t)
{
    if (t.size() == 1 && std::isalpha(static_cast<unsigned char>(t[0])))
        t += ':';
    if (!t.empty() && t.back() != '\\' && t.back() != ':')
        t += '\\';
    return t;
}

std::string on_disk_name(const std::string& file_name)
{
    if (file_name == "..")
        return file_name;
    auto host = platform::dos().host_path(file_name);
    if (!host)
        return file_name;
    std::string name = host->substr(host->rfind('/') + 1);
    return dos_path_can_carry(name) ? name : file_name;
}

}  // namespace zuv
