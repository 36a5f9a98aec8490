// The marked rows' names from the listing.
#include "archive/marked_rows.h"

#include "listing/listing_model.h"

namespace zuv {

std::vector<std::string> marked_names()
{
    const auto& s = listing();
    std::vector<std::string> names;
    for (int r : s.marked_rows())
        names.push_back(s.FileName(r));
    return names;
}

}  // namespace zuv
