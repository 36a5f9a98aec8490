// Target normalisation.
#include "fileops/target_path.h"

namespace zuv {

std::string normalise_target(std::string t)
{
    if (t.size() == 1)
        t += ':';
    if (!t.empty() && t.back() != '\\' && t.back() != ':')
        t += '\\';
    return t;
}

}  // namespace zuv
