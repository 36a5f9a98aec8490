// The screen's size in twips over Qt: 1440 twips an inch at the screen's logical DPI, so
// 15 twips a pixel at 96 dpi and fewer on a scaled screen.
#pragma once

#include "platform/services.h"

namespace zuv::platform {

// Twips of `pixels` device-independent pixels at `logical_dpi` (96 when not positive).
int pixels_to_twips(int pixels, double logical_dpi);

// The primary screen; a 1024 x 768 screen at 96 dpi when there is none.
class QtScreen : public Screen {
public:
    int width_twips() override;
    int height_twips() override;
    // The primary screen's available geometry (without panels and docks).
    ScreenArea available_area() override;
};

}  // namespace zuv::platform
