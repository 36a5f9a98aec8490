// The host's local time of day in the form "hh:mm:ss" (24-hour clock).
#include "platform/system_clock.h"

#include <cstdio>
#include <ctime>

namespace zuv::platform {

std::string SystemClock::time_of_day()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace zuv::platform
