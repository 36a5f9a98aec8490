// The desktop's services for the program: Qt sound, help viewer and screen, with the POSIX
// program starter and the system clock.
#pragma once

namespace zuv::platform {

// Installs them (once; later calls do nothing). Call after the QApplication is created;
// when the QApplication is destroyed they are removed and the defaults come back.
void install_qt_services();

// The end of the program: whether a clip is still loading or playing, and the wait until
// the clip started last has played (a farewell) and no clip is loading, at most the clip's
// length (QtSoundDevice::finish_playing). Neither when the services are not installed.
bool qt_sound_busy();
void finish_qt_sound();

}  // namespace zuv::platform
