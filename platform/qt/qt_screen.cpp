// Screen width and height, and the available area, in twips from the primary screen's
// geometry and logical DPI.
#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zuv::platform {

int pixels_to_twips(int pixels, double logical_dpi)
{
    // At zero the division below would give infinity or NaN, which lround cannot convert.
    if (logical_dpi <= 0)
        logical_dpi = 96;
    // 1440.0 keeps the product in floating point, so it cannot overflow int; 100 pixels at 144 dpi
    // give 1000.
    return static_cast<int>(std::lround(pixels * 1440.0 / logical_dpi));
}

int QtScreen::width_twips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pixels_to_twips(1024, 96);
    return pixels_to_twips(screen->geometry().width(), screen->logicalDotsPerInchX());
}

int QtScreen::height_twips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pixels_to_twips(768, 96);
    return pixels_to_twips(screen->geometry().height(), screen->logicalDotsPerInchY());
}

ScreenArea QtScreen::available_area()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Both calls find no screen either and use their own fallbacks: 15360 by 11520.
    if (!screen)
        return {0, 0, width_twips(), height_twips()};
    const QRect area = screen->availableGeometry();
    const QRect whole = screen->geometry();
    const double dpi_x = screen->logicalDotsPerInchX();
    const double dpi_y = screen->logicalDotsPerInchY();
    // Qt places both rectangles on the virtual desktop, so the screen's own origin is subtracted:
    // an area at x 1970 on a screen at 1920 has left 50 pixels, 750 twips at 96 dpi.
    return {pixels_to_twips(area.left() - whole.left(), dpi_x),
            pixels_to_twips(area.top() - whole.top(), dpi_y), pixels_to_twips(area.width(), dpi_x),
            pixels_to_twips(area.height(), dpi_y)};
}

}  // namespace zuv::platform
