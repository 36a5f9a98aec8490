// Sound over Qt Multimedia: WAV clips played asynchronously through QSoundEffect, one at a
// time (a new clip stops and replaces the one playing); a clip that cannot be found or
// played gives the default sound, the beep.
#pragma once

#include <memory>

#include "platform/services.h"

class QSoundEffect;

namespace zuv::platform {

class QtSoundDevice : public SoundDevice {
public:
    QtSoundDevice();
    ~QtSoundDevice() override;

    int wave_output_devices() override;    // the audio outputs Qt knows of
    void play_async(std::string_view dos_path) override;
    void beep() override;

    // The clip playing or loading; nullptr when the last request beeped instead.
    const QSoundEffect* current_clip() const { return m_clip.get(); }

private:
    std::unique_ptr<QSoundEffect> m_clip;
};

}  // namespace zuv::platform
