// The real ProgramStarter: the command line's plan over dos(), started detached.
#include "platform/posix_starter.h"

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

}  // namespace zuv::platform
