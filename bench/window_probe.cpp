// The window bench's eyes: watches the X display for a program's main window and then
// for pictures in its grid, reading only the window's grid area (no screenshot, no file),
// every millisecond or so.
//
//   bench_window_probe [--key KEYS] ASSET[|ASSET...]...
//
// It prints "ready" once it is connected and has its pictures, then reads the program's
// process id from its input (0: any program's) and prints, each time in seconds of CLOCK_MONOTONIC:
//   visible T        the program's window titled "ZUV..." is mapped and viewable
//   key T            (with --key) `xdotool windowactivate --sync WINDOW key KEYS`, started
//                    as the window showed, has ended
//   ASSET T          the picture ASSET (or one of the pictures ASSET|ASSET...) shows whole,
//                    at its natural size, in the grid area (the client area below its first
//                    40 pixels); the arguments are looked for one after the other.
// It ends when the last one has shown, or with exit code 1 after 30 seconds.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/qt/pictures.h"

extern char** environ;

namespace {

constexpr int kGridTop = 40;  // the menu bar and the toolbar's strip above the grid
constexpr double kTimeout = 30.0;

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto r = owned(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct XDisplay {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pid = 0;
    xcb_atom_t name = 0;
};

bool window_of(const XDisplay& d, xcb_window_t w, std::uint32_t pid)
{
    auto p = owned(
        xcb_get_property_reply(d.c, xcb_get_property(d.c, 0, w, d.pid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!p || xcb_get_property_value_length(p.get()) != 4 ||
        (pid != 0 && *static_cast<std::uint32_t*>(xcb_get_property_value(p.get())) != pid))
        return false;
    auto n = owned(xcb_get_property_reply(
        d.c, xcb_get_property(d.c, 0, w, d.name, XCB_GET_PROPERTY_TYPE_ANY, 0, 16), nullptr));
    if (!n || xcb_get_property_value_length(n.get()) < 3 ||
        std::memcmp(xcb_get_property_value(n.get()), "ZUV", 3) != 0)
        return false;
    auto a = owned(xcb_get_window_attributes_reply(d.c, xcb_get_window_attributes(d.c, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The program's viewable window titled "ZUV...": a child of the root or of a window
// manager's frame.
xcb_window_t find_window(const XDisplay& d, std::uint32_t pid)
{
    auto top = owned(xcb_query_tree_reply(d.c, xcb_query_tree(d.c, d.root), nullptr));
    if (!top)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(top.get());
    for (int i = 0; i < xcb_query_tree_children_length(top.get()); ++i) {
        if (window_of(d, children[i], pid))
            return children[i];
        auto inner = owned(xcb_query_tree_reply(d.c, xcb_query_tree(d.c, children[i]), nullptr));
        if (!inner)
            continue;
        const xcb_window_t* framed = xcb_query_tree_children(inner.get());
        for (int j = 0; j < xcb_query_tree_children_length(inner.get()); ++j)
            if (window_of(d, framed[j], pid))
                return framed[j];
    }
    return 0;
}

// A picture as the list of its opaque pixels, the pixel whose colour is rarest in it first:
// most places of the grid differ from it there, so a search looks at one pixel per place.
struct Picture {
    struct Pixel {
        int x, y;
        QRgb rgb;
    };
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

Picture opaque_pixels(const QImage& image)
{
    Picture pic{image.width(), image.height(), {}};
    std::unordered_map<QRgb, int> uses;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255) {
                pic.pixels.push_back({x, y, p & 0xFFFFFF});
                ++uses[p & 0xFFFFFF];
            }
    std::stable_sort(
        pic.pixels.begin(), pic.pixels.end(),
        [&](const Picture::Pixel& a, const Picture::Pixel& b) { return uses[a.rgb] < uses[b.rgb]; });
    return pic;
}

bool matches_at(const QImage& shot, const Picture& pic, int x, int y)
{
    for (const Picture::Pixel& p : pic.pixels)
        if ((reinterpret_cast<const QRgb*>(shot.constScanLine(y + p.y))[x + p.x] & 0xFFFFFF) != p.rgb)
            return false;
    return true;
}

bool shows(const QImage& shot, const Picture& pic)
{
    for (int y = 0; y + pic.height <= shot.height(); ++y)
        for (int x = 0; x + pic.width <= shot.width(); ++x)
            if (matches_at(shot, pic, x, y))
                return true;
    return false;
}

// The grid area of the window: 24-bit pixels come as 32-bit words, as QImage's RGB32.
bool grid_shows(const XDisplay& d, xcb_window_t w, const std::vector<Picture>& pictures)
{
    auto g = owned(xcb_get_geometry_reply(d.c, xcb_get_geometry(d.c, w), nullptr));
    if (!g || g->height <= kGridTop)
        return false;
    const int width = g->width, height = g->height - kGridTop;
    auto image = owned(xcb_get_image_reply(d.c,
                                           xcb_get_image(d.c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, kGridTop,
                                                         std::uint16_t(width), std::uint16_t(height), ~0u),
                                           nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < width * height * 4)
        return false;
    const QImage shot(xcb_get_image_data(image.get()), width, height, width * 4, QImage::Format_RGB32);
    return std::any_of(pictures.begin(), pictures.end(),
                       [&](const Picture& pic) { return shows(shot, pic); });
}

}  // namespace

int main(int argc, char** argv)
{
    std::string keys;
    std::vector<std::string> assets;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key") == 0 && i + 1 < argc)
            keys = argv[++i];
        else
            assets.emplace_back(argv[i]);
    }
    if (assets.empty()) {
        std::fprintf(stderr, "usage: bench_window_probe [--key KEYS] ASSET...\n");
        return 2;
    }
    // The pictures come from the program's resources; the display is watched through xcb.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    QGuiApplication app(argc, argv);
    std::vector<std::vector<Picture>> pictures;
    for (const std::string& alternatives : assets) {
        pictures.emplace_back();
        for (std::size_t from = 0; from <= alternatives.size();) {
            const std::size_t bar = std::min(alternatives.find('|', from), alternatives.size());
            const std::string asset = alternatives.substr(from, bar - from);
            pictures.back().push_back(
                opaque_pixels(zuv::ui::qt::picture(asset).toImage().convertToFormat(QImage::Format_ARGB32)));
            if (pictures.back().back().pixels.empty()) {
                std::fprintf(stderr, "bench_window_probe: no picture %s\n", asset.c_str());
                return 2;
            }
            from = bar + 1;
        }
    }
    XDisplay d;
    int screen = 0;
    d.c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "bench_window_probe: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.c));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    d.root = it.data->root;
    d.pid = atom(d.c, "_NET_WM_PID");
    d.name = atom(d.c, "_NET_WM_NAME");

    std::printf("ready\n");
    std::fflush(stdout);
    std::uint32_t pid = 0;
    if (!(std::cin >> pid))
        return 2;
    const double end = now() + kTimeout;

    xcb_window_t window = 0;
    while (!(window = find_window(d, pid))) {
        if (now() > end)
            return 1;
        usleep(500);
    }
    std::printf("visible %.6f\n", now());
    std::fflush(stdout);

    pid_t key_process = 0;
    if (!keys.empty()) {
        const std::string id = std::to_string(window);
        std::vector<std::string> args{"xdotool", "windowactivate",   "--sync", id,
                                      "key",     "--clearmodifiers", keys};
        std::vector<char*> argv_key;
        for (std::string& a : args)
            argv_key.push_back(a.data());
        argv_key.push_back(nullptr);
        if (posix_spawnp(&key_process, "xdotool", nullptr, nullptr, argv_key.data(), environ) != 0) {
            std::fprintf(stderr, "bench_window_probe: cannot start xdotool\n");
            return 2;
        }
    }
    std::size_t next = 0;
    while (next < pictures.size() || key_process) {
        if (key_process) {
            int status = 0;
            if (waitpid(key_process, &status, WNOHANG) == key_process) {
                key_process = 0;
                std::printf("key %.6f\n", now());
                std::fflush(stdout);
            }
        }
        if (next < pictures.size() && grid_shows(d, window, pictures[next])) {
            std::printf("%s %.6f\n", assets[next].c_str(), now());
            std::fflush(stdout);
            ++next;
            continue;
        }
        if (now() > end)
            return 1;
        usleep(1000);
    }
    xcb_disconnect(d.c);
    return 0;
}
