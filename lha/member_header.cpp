// What a member header stands for beyond its fields.
#include "lha/member_header.h"

#include <sys/stat.h>

namespace zuv::lha {

bool MemberHeader::is_symlink() const {
    if (unix_mode && (*unix_mode & S_IFMT) == S_IFLNK)
        return true;
    return is_directory_entry() && raw_name.find('|') != std::string::npos;
}

}  // namespace zuv::lha
