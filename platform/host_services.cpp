// The real ProgramStarter (the command line's plan over dos(), started detached) and the
// host's local time of day in the form "hh:mm:ss" (24-hour clock).
#include "platform/host_services.h"

#include <cstdio>
#include <ctime>

#include "platform/dos_fs.h"
#include "platform/program_start.h"

namespace zuv::platform {

Status PosixStarter::start(std::string_view command_line, int /*window_style*/)
{
    Result<LaunchPlan> plan = plan_command_line(command_line, dos());
    if (!plan)
        return Status::failure(plan.error());
    return spawn_detached(*plan);
}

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
