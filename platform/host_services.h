// The host's own services, which every build uses: the real program starter, which plans
// the command line over the process's DOS file system and spawns it detached
// (program_start.h), and the clock of the host, the local time of day.
#pragma once

#include "platform/services.h"

namespace zuv::platform {

class PosixStarter : public ProgramStarter {
public:
    // The window style is not used: every program opens its own normal window.
    Status start(std::string_view command_line, int window_style) override;
};

class SystemClock : public Clock {
public:
    std::string time_of_day() override;  // local time, "hh:mm:ss"
};

}  // namespace zuv::platform
