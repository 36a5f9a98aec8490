// The one instance of the settings in memory.
#include "settings/settings_state.h"

namespace zuv {

Settings& settings()
{
    static Settings values;
    return values;
}

void reset_settings() { settings() = Settings{}; }

}  // namespace zuv
