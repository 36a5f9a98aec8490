// The name on disk of a search result.
#include "search/result_file.h"

#include "platform/dos_path.h"

namespace zuv {

std::string ResultFile::name() const
{
    return address.path.empty() ? platform::last_dos_component(shown) : address.name;
}

}  // namespace zuv
