// The Qt side of the renderer tests: one QApplication for the process (offscreen platform,
// set by ctest), the Qt backend installed per test, a program directory of its own for
// picture assets, and helpers that send real input events to widgets.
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

// The program directory of the test process, removed at exit: pictures are looked up here.
inline const std::filesystem::path& app_dir() {
    struct TempDir {
        TempDir() {
            std::string tmpl = (std::filesystem::temp_directory_path() / "zuv_ui_qt_XXXXXX").string();
            if (!mkdtemp(tmpl.data())) std::abort();
            setenv("ZUV_APPDIR", tmpl.c_str(), 1);
            path = tmpl;
        }
        ~TempDir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const TempDir dir;
    return dir.path;
}

inline QApplication& qt_app() {
    app_dir();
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
bool wait_for(F done, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void send_mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers mods = {}) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

inline void click_at(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers mods = {}) {
    send_mouse(w, QEvent::MouseButtonPress, pos, button, button, mods);
    send_mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

inline void send_key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

}  // namespace zuv::ui::qt::testing

#include <QImage>

namespace zuv::ui::qt::testing {

// A picture asset of one colour in the program directory.
inline void write_picture(const std::string& name, QSize size, QColor colour) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    img.save(QString::fromStdString((app_dir() / name).string()), "PNG");
}

}  // namespace zuv::ui::qt::testing
