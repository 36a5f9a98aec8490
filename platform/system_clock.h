// The clock of the host: the local time of day.
#pragma once

#include "platform/services.h"

namespace zuv::platform {

class SystemClock : public Clock {
public:
    std::string time_of_day() override;   // local time, "hh:mm:ss"
};

}  // namespace zuv::platform
