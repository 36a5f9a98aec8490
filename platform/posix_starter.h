// The real program starter: plans the command line over the process's DOS file system and
// spawns it detached (program_start.h).
#pragma once

#include "platform/services.h"

namespace zuv::platform {

class PosixStarter : public ProgramStarter {
public:
    // The window style is not used: every program opens its own normal window.
    Status start(std::string_view command_line, int window_style) override;
};

}  // namespace zuv::platform
