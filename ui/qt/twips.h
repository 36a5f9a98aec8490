// Twips (1/1440 inch) to device-independent pixels and back, at the screen's logical DPI
// (15 twips a pixel at 96 DPI).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zuv::ui::qt {

int twips_to_px_x(int twips);
int twips_to_px_y(int twips);
int px_to_twips_x(int px);
int px_to_twips_y(int px);
QRect twips_rect(int left, int top, int width, int height);
// The primary screen's logical DPI (horizontal), 96 without a screen.
double screen_dpi();

}  // namespace zuv::ui::qt
