// Installs the Qt services and removes them again from the QApplication's destructor
// (a post routine), before the widgets and audio they hold lose their application.
#include "platform/qt/qt_services.h"

#include <QCoreApplication>

#include "platform/host_services.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_sound_device.h"

namespace zuv::platform {
namespace {

struct QtServices {
    QtSoundDevice sound;
    PosixStarter starter;
    QtHelpViewer help;
    SystemClock clock;
    QtScreen screen;
};

QtServices* g_installed = nullptr;

void remove_qt_services()
{
    install_services(Services{});
    delete g_installed;
    g_installed = nullptr;
}

}  // namespace

void install_qt_services()
{
    if (g_installed)
        return;
    g_installed = new QtServices;
    install_services(Services{&g_installed->sound, &g_installed->starter, &g_installed->help,
                              &g_installed->clock, &g_installed->screen});
    qAddPostRoutine(remove_qt_services);
}

bool qt_sound_busy() { return g_installed && g_installed->sound.busy(); }

void finish_qt_sound()
{
    if (g_installed)
        g_installed->sound.finish_playing();
}

}  // namespace zuv::platform
