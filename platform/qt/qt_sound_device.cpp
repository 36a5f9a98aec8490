// Plays the clips of the program through QSoundEffect. The file is looked up through the DOS
// file system; loading and playing run in the background, and a load that fails (not a WAV
// file Qt can read) beeps instead, as a missing file does.
#include "platform/qt/qt_sound_device.h"

#include <sys/stat.h>

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/dos_fs.h"

namespace zuv::platform {

QtSoundDevice::QtSoundDevice() = default;
QtSoundDevice::~QtSoundDevice() = default;

int QtSoundDevice::wave_output_devices()
{
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

static bool is_regular_file(const std::string& host_path)
{
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void QtSoundDevice::play_async(std::string_view dos_path)
{
    m_clip.reset();
    Result<std::string> host = dos().host_path(dos_path);
    if (!host || !is_regular_file(*host)) {
        beep();
        return;
    }
    m_clip = std::make_unique<QSoundEffect>();
    QSoundEffect* clip = m_clip.get();
    QObject::connect(clip, &QSoundEffect::statusChanged, clip, [this, clip] {
        if (clip->status() == QSoundEffect::Error)
            beep();
    });
    clip->setSource(QUrl::fromLocalFile(QString::fromStdString(*host)));
    clip->play();
}

void QtSoundDevice::beep()
{
    QApplication::beep();
}

}  // namespace zuv::platform
