// Plays the clips of the program through QSoundEffect. The file is looked up through the DOS
// file system; loading and playing run in the background, and a load that fails (not a WAV
// file Qt can read) beeps instead, as a missing file does. A replaced clip that is still
// loading is kept until its loading ends (Qt's loader thread still reads into it).
#include "platform/qt/qt_sound_device.h"

#include <sys/stat.h>

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "platform/dos_fs.h"

namespace zuv::platform {
namespace {

bool is_regular_file(const std::string& host_path)
{
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The first bytes of a clip, enough for the chunks before its data.
std::string head_of(const std::string& host_path)
{
    std::string head(4096, '\0');
    std::ifstream in(host_path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

}  // namespace

std::chrono::milliseconds wave_length(const std::string& bytes)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::chrono::milliseconds(0);
    std::uint32_t byte_rate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little_endian(bytes, at + 4, 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 20 <= bytes.size())
            byte_rate = little_endian(bytes, at + 16, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            if (byte_rate == 0)
                break;
            return std::chrono::milliseconds((std::uint64_t{size} * 1000 + byte_rate - 1) / byte_rate);
        }
        at += 8 + std::uint64_t{size} + (size & 1);
    }
    return std::chrono::milliseconds(0);
}

QtSoundDevice::QtSoundDevice() = default;

QtSoundDevice::~QtSoundDevice()
{
    if (m_clip)
        m_clip->stop();
    wait(false, kMostLoading);
    // A loading that outlasted the wait keeps its clip: better kept than freed under it.
    for (std::unique_ptr<QSoundEffect>& clip : m_replaced)
        (void)clip.release();
    if (m_clip && m_clip->status() == QSoundEffect::Loading)
        (void)m_clip.release();
}

int QtSoundDevice::wave_output_devices() { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

void QtSoundDevice::play_async(std::string_view dos_path)
{
    let_go_of_loaded();
    if (m_clip) {
        m_clip->stop();
        if (m_clip->status() == QSoundEffect::Loading) {
            // Replaced, it neither plays nor beeps when its loading ends.
            QObject::disconnect(m_clip.get(), nullptr, nullptr, nullptr);
            m_clip->setMuted(true);
            m_replaced.push_back(std::move(m_clip));
        }
        m_clip.reset();
    }
    m_clip_length = std::chrono::milliseconds(0);
    Result<std::string> host = dos().host_path(dos_path);
    if (!host || !is_regular_file(*host)) {
        beep();
        return;
    }
    m_clip_length = wave_length(head_of(*host));
    m_started.start();
    m_clip = std::make_unique<QSoundEffect>();
    QSoundEffect* clip = m_clip.get();
    QObject::connect(clip, &QSoundEffect::statusChanged, clip, [this, clip] {
        if (clip->status() == QSoundEffect::Error)
            beep();
    });
    clip->setSource(QUrl::fromLocalFile(QString::fromStdString(*host)));
    clip->play();
}

void QtSoundDevice::beep() { QApplication::beep(); }

void QtSoundDevice::finish_playing()
{
    wait(false, kMostLoading);
    // A clip plays for its length from its start (a device that never reports the end, as
    // the null output does, is not waited for longer).
    const auto left = m_clip_length - std::chrono::milliseconds(m_started.elapsed());
    if (left.count() > 0)
        wait(true, left);
}

bool QtSoundDevice::busy() const { return loading() || (m_clip && m_clip->isPlaying()); }

bool QtSoundDevice::loading() const
{
    const auto is_loading = [](const std::unique_ptr<QSoundEffect>& clip) {
        return clip && clip->status() == QSoundEffect::Loading;
    };
    return is_loading(m_clip) || std::any_of(m_replaced.begin(), m_replaced.end(), is_loading);
}

void QtSoundDevice::wait(bool until_played, std::chrono::milliseconds most)
{
    QElapsedTimer waited;
    waited.start();
    // The clip started last is over once it has loaded and is not playing; loading, it
    // may still begin to play.
    const auto waiting = [&] { return loading() || (until_played && m_clip && m_clip->isPlaying()); };
    while (waiting() && waited.elapsed() < most.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    let_go_of_loaded();
}

void QtSoundDevice::let_go_of_loaded()
{
    std::erase_if(m_replaced, [](const std::unique_ptr<QSoundEffect>& clip) {
        return clip->status() != QSoundEffect::Loading;
    });
}

}  // namespace zuv::platform
