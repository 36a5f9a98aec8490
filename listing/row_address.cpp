// Row addresses from the listing's names on disk.
#include "listing/row_address.h"

#include "listing/listing_model.h"
#include "platform/host_path.h"

namespace zuv {

std::string row_path(int row)
{
    const auto& s = listing();
    const std::string name = s.host_name(row);
    // With no listed directory there is nothing to join the name to, so FileName is used. A row
    // outside the listing has an empty host_name and lands there too, giving "".
    if (!name.empty() && name != ".." && !s.ListedHostDir().empty())
        return platform::host_child(s.ListedHostDir(), name);
    return s.FileName(row);
}

std::string row_real_name(int row)
{
    const auto& s = listing();
    const std::string name = s.host_name(row);
    return name.empty() ? s.FileName(row) : name;
}

bool row_has_case_twin(int row) { return listing().case_twin(row); }

}  // namespace zuv
