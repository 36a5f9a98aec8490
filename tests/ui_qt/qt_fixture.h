// The Qt side of the renderer tests: one QApplication for the process (offscreen platform,
// set by ctest), the Qt backend installed per test, helpers that send real input events to
// widgets, and a check that a screenshot shows one of the program's pictures.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/qt/qt_ui.h"

namespace zuv::ui::qt::testing {

inline QApplication& qt_app()
{
    static int argc = 1;
    static char arg0[] = "test_ui_qt";
    static char* argv[] = {arg0, nullptr};
    // Lives as long as the process: widgets of any test may still be around at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class QtTest : public ::testing::Test {
protected:
    QtTest() { qt_app(); }
    ~QtTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QtUi ui;
};

// Runs the event loop until `done()` holds or the time is up.
template <class F>
bool wait_for(F done, int milliseconds = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void send_mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers mods = {})
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

inline void click_at(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers mods = {})
{
    send_mouse(w, QEvent::MouseButtonPress, pos, button, button, mods);
    send_mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

inline void send_key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = {})
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

}  // namespace zuv::ui::qt::testing

#include <QImage>

#include "ui/qt/pictures.h"

namespace zuv::ui::qt::testing {

// Whether `shot` shows the program's picture `asset` somewhere inside `area` (pixels of
// the shot), at its natural size or drawn at `drawn` (device-independent pixels at the
// shot's device pixel ratio): every opaque pixel of the picture matches, and it has some.
inline bool shows_picture(const QImage& shot, QRect area, const std::string& asset, QSize drawn = {})
{
    const double dpr = shot.devicePixelRatio();
    const QImage pic = (drawn.isEmpty() ? picture(asset) : picture_at(asset, drawn, dpr))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    if (pic.isNull())
        return false;
    const QImage img = shot.convertToFormat(QImage::Format_ARGB32);
    area &= img.rect();
    for (int y = area.top(); y + pic.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + pic.width() <= area.right() + 1; ++x) {
            bool all = true;
            int opaque = 0;
            for (int py = 0; all && py < pic.height(); ++py)
                for (int px = 0; all && px < pic.width(); ++px) {
                    const QRgb p = pic.pixel(px, py);
                    if (qAlpha(p) < 255)
                        continue;
                    ++opaque;
                    all = (img.pixel(x + px, y + py) & 0xFFFFFF) == (p & 0xFFFFFF);
                }
            if (all && opaque > 0)
                return true;
        }
    return false;
}

}  // namespace zuv::ui::qt::testing
