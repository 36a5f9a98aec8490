// The desktop's services for the program: Qt sound, help viewer and screen, with the POSIX
// program starter and the system clock.
#pragma once

namespace zuv::platform {

// Installs them (once; later calls do nothing). Call after the QApplication is created;
// when the QApplication is destroyed they are removed and the defaults come back.
void install_qt_services();

}  // namespace zuv::platform
