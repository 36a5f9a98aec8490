// Twips conversion at the primary screen's logical DPI (96 when there is no screen).
#include "ui/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zuv::ui::qt {

namespace {

// Converts lengths by DPI / 1440 or its inverse, each axis with its own DPI. The screen is asked
// on each call; nothing is cached.
double dpi_x()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double dpi_y()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

// Rounds to the nearest integer, so a round trip can shift a value: at 96 DPI 100 twips become 7
// pixels (6.67), which become 105 twips.
int scale(int v, double num, double den) { return int(std::lround(v * num / den)); }

}  // namespace

double screen_dpi() { return dpi_x(); }

int twips_to_px_x(int twips) { return scale(twips, dpi_x(), 1440.0); }
int twips_to_px_y(int twips) { return scale(twips, dpi_y(), 1440.0); }
int px_to_twips_x(int px) { return scale(px, 1440.0, dpi_x()); }
int px_to_twips_y(int px) { return scale(px, 1440.0, dpi_y()); }

QRect twips_rect(int left, int top, int width, int height)
{
    return QRect(twips_to_px_x(left), twips_to_px_y(top), twips_to_px_x(width), twips_to_px_y(height));
}

}  // namespace zuv::ui::qt
