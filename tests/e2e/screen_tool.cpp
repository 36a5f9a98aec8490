// The end-to-end test's eyes: takes screenshots of the X display and finds the program's
// own pictures in them, with the same compiled-in pictures the renderer draws.
//
//   e2e_screen shot OUT.png                    the whole screen as a PNG
//   e2e_screen find SHOT.png ASSET X Y W H [S] how many times the picture ASSET shows,
//                                              whole, at its natural size or drawn S x S
//                                              pixels, with its top left corner inside the
//                                              rectangle
//   e2e_screen lines SHOT.png X Y H            how many pixels of the column X, Y to Y+H
//                                              have the colour of the grid's lines
//   e2e_screen pixel SHOT.png X Y              the colour of one pixel, as RRGGBB
//   e2e_screen peer                            a bare Qt main window titled "peer" with a
//                                              menu bar, until it is closed: the exit
//                                              benchmark's peer
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/qt/pictures.h"

namespace {

// Whether every opaque pixel of `pic` matches `shot` with the picture's corner at (x, y).
bool matches_at(const QImage& shot, const QImage& pic, int x, int y)
{
    for (int py = 0; py < pic.height(); ++py) {
        const QRgb* want = reinterpret_cast<const QRgb*>(pic.constScanLine(py));
        const QRgb* got = reinterpret_cast<const QRgb*>(shot.constScanLine(y + py)) + x;
        for (int px = 0; px < pic.width(); ++px)
            if (qAlpha(want[px]) == 255 && (want[px] & 0xFFFFFF) != (got[px] & 0xFFFFFF))
                return false;
    }
    return true;
}

int find(const QString& shot_path, const std::string& asset, QRect area, int drawn)
{
    const QImage shot = QImage(shot_path).convertToFormat(QImage::Format_RGB32);
    const QPixmap pixmap = drawn > 0 ? zuv::ui::qt::picture_at(asset, QSize(drawn, drawn), 1.0)
                                     : zuv::ui::qt::picture(asset);
    const QImage pic = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (shot.isNull() || pic.isNull())
        return -1;
    area &= QRect(0, 0, shot.width() - pic.width() + 1, shot.height() - pic.height() + 1);
    int found = 0;
    // Occurrences do not overlap: after a match the next one starts right of it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches_at(shot, pic, x, y)) {
                ++found;
                x += pic.width() - 1;
            }
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool offscreen = argc > 1 && std::strcmp(argv[1], "shot") != 0 && std::strcmp(argv[1], "peer") != 0;
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "peer") {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("peer"));
        window.menuBar()
            ->addMenu(QStringLiteral("File"))
            ->addAction(QStringLiteral("Exit"), &app, &QApplication::quit);
        window.resize(900, 640);
        window.show();
        return app.exec();
    }
    if (command == "shot" && argc == 3) {
        QScreen* screen = QGuiApplication::primaryScreen();
        QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        return !shot.isNull() && shot.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    if (command == "find" && (argc == 8 || argc == 9)) {
        QRect area(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
        int n = find(QString::fromLocal8Bit(argv[2]), argv[3], area, argc == 9 ? std::atoi(argv[8]) : 0);
        std::printf("%d\n", n);
        return n < 0 ? 1 : 0;
    }
    if (command == "lines" && argc == 6) {
        const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), h = std::atoi(argv[5]);
        int n = 0;
        for (int at = std::max(0, y); at < std::min(shot.height(), y + h); ++at)
            if (x >= 0 && x < shot.width() && (shot.pixel(x, at) & 0xFFFFFF) == 0xC0C0C0)
                ++n;
        std::printf("%d\n", n);
        return shot.isNull() ? 1 : 0;
    }
    if (command == "pixel" && argc == 5) {
        const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        if (shot.isNull() || !shot.rect().contains(x, y))
            return 1;
        std::printf("%06X\n", unsigned(shot.pixel(x, y) & 0xFFFFFF));
        return 0;
    }
    std::fprintf(stderr, "usage: e2e_screen shot OUT.png | find SHOT.png ASSET X Y W H [S] | "
                         "lines SHOT.png X Y H | pixel SHOT.png X Y | peer\n");
    return 2;
}
