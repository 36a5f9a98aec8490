// Environment variables as Environ$ gives them: the value, or "" when the variable is not
// set. Windows looks names up regardless of letter case ("windir" finds WINDIR); an exact
// name wins, then the first variable whose name differs only in ASCII letter case.
#include <unistd.h>

#include <cstdlib>

#include "platform/dos_names.h"
#include "platform/services.h"

namespace zuv::platform {

std::string environment_variable(std::string_view name)
{
    if (name.empty())
        return {};
    if (const char* value = std::getenv(std::string(name).c_str()))
        return value;
    std::string wanted = ascii_upper(name);
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text = *entry;
        std::size_t equals = text.find('=');
        if (equals != std::string_view::npos && ascii_upper(text.substr(0, equals)) == wanted)
            return std::string(text.substr(equals + 1));
    }
    return {};
}

}  // namespace zuv::platform
