// The program entry: the Qt application, the desktop's services, the Qt renderer, and the
// main window, whose load step runs the start-up sequence.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/shutdown.h"
#include "core/program_identity.h"
#include "forms/form1.h"
#include "platform/app_dir.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "platform/qt/qt_services.h"
#include "ui/qt/qt_ui.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zuv"));
    // A first start without a program directory of the user's own creates it.
    zuv::platform::prepare_app_dir(std::cerr);
    zuv::platform::install_qt_services();
    zuv::ui::qt::QtUi ui;

    // Started programs and the libraries see the same drives as the program.
    setenv("ZUV_DRIVES", zuv::platform::dos().drive_map().serialize().c_str(), 1);
    // Settings, clips and win.ini are read through the drives, which hold the program
    // directory unless all 26 letters are taken.
    if (zuv::platform::dos_drive_letter(zuv::platform::app_dir()) == 0)
        std::fprintf(stderr,
                     "zuv: the program directory %s lies on no drive of the drive map; "
                     "zuv.ini, win.ini and the voice clips are not found\n",
                     zuv::platform::app_dir_host().c_str());

    std::string command_line;
    for (int i = 1; i < argc; ++i)
        command_line += (i > 1 ? " " : "") + std::string(argv[i]);
    zuv::program().CommandLine = command_line;

    int exit_code = 0;
    bool ended = false;
    zuv::set_program_end([&] {
        ended = true;
        QApplication::exit(exit_code);
    });
    zuv::form1->show();
    if (!ended)
        exit_code = QApplication::exec();
    zuv::set_program_end(nullptr);
    // The windows go at once; a farewell clip still sounding is heard to its end.
    if (zuv::platform::qt_sound_busy()) {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        zuv::platform::finish_qt_sound();
    }
    return exit_code;
}
