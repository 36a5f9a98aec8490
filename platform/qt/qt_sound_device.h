// Sound over Qt Multimedia: WAV clips played asynchronously through QSoundEffect, one at a
// time (a new clip stops and replaces the one playing); a clip that cannot be found or
// played gives the default sound, the beep.
//
// Qt loads a clip on a thread of its own, reading into the clip's sample while it does: a
// clip is therefore never destroyed while it loads. A clip replaced while loading is kept,
// silent, until its loading has ended; the device waits for such loadings before it goes.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>

#include "platform/services.h"

class QSoundEffect;

namespace zuv::platform {

// The playing time of the WAV file `bytes` begins with (its "fmt " and "data" chunks), in
// milliseconds, rounded up; 0 when it is no WAV file whose length can be told.
std::chrono::milliseconds wave_length(const std::string& bytes);

class QtSoundDevice : public SoundDevice {
public:
    // The longest a loading is waited for, beside a clip's playing time.
    static constexpr std::chrono::milliseconds kMostLoading{2000};

    QtSoundDevice();
    ~QtSoundDevice() override;

    int wave_output_devices() override;  // the audio outputs Qt knows of
    void play_async(std::string_view dos_path) override;
    void beep() override;

    // Handles the clips' events until no clip is loading (at most kMostLoading) and the clip
    // started last has played to its end (at most its length from its start). At once when
    // none plays.
    void finish_playing();
    // Whether a clip is loading or playing (what finish_playing would wait for).
    bool busy() const;

    // The clip playing or loading; nullptr when the last request beeped instead.
    const QSoundEffect* current_clip() const { return m_clip.get(); }

private:
    // Handles events until no clip loads (and, with `until_played`, the current one has
    // stopped playing), for at most `most`; then lets go of the replaced clips done loading.
    void wait(bool until_played, std::chrono::milliseconds most);
    bool loading() const;
    void let_go_of_loaded();

    std::unique_ptr<QSoundEffect> m_clip;
    std::chrono::milliseconds m_clip_length{0};
    QElapsedTimer m_started;                                // when the clip was started
    std::vector<std::unique_ptr<QSoundEffect>> m_replaced;  // still loading when replaced
};

}  // namespace zuv::platform
