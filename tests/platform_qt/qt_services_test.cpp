// The Qt services on the offscreen platform: twips of the screen, the help viewer opening
// a file at its start and reporting a missing one, clips replacing each other (a clip
// still loading kept until its loading ends), the playing time of a clip.
#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSoundEffect>
#include <QTextBrowser>

#include "platform/program_start_fixture.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound_device.h"

namespace zuv::platform {
namespace {

// Checks the Qt-backed services on live Qt objects that share one QApplication, built on first use
// and kept until the process ends. The fixture makes that application before the base set-up; its
// file tests then write below root()/c/ZUV and ask for the files by C:\ZUV paths, partly in
// another letter case. The screen test calls application() itself, and the wave length test works
// on bytes in memory.
QApplication& application()
{
    // QApplication keeps references to argc and argv, so both need static storage as long-lived as
    // the application.
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    // Without a display unless the caller asks for one.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform plugin is chosen during construction, so the variable has to be set before this
    // line. The 0 above leaves a value from the caller's environment in place.
    static QApplication app(argc, argv);
    return app;
}

class QtServicesTest : public StartFixture {
protected:
    void SetUp() override
    {
        application();
        StartFixture::SetUp();
    }

    std::string zuv_dir() const { return root() + "/c/ZUV"; }

    // A short silent clip: 16-bit mono PCM at 8000 Hz.
    void write_wave(const std::string& path)
    {
        // 800 samples of 2 bytes are 1600 data bytes, a tenth of a second at 8000 Hz.
        const std::uint32_t samples = 800, data_bytes = samples * 2;
        std::string wav;
        auto put32 = [&](std::uint32_t v) {
            // WAV numbers are little-endian, so the low byte goes first.
            for (int i = 0; i < 4; ++i)
                wav += char(v >> (8 * i));
        };
        auto put16 = [&](std::uint16_t v) {
            wav += char(v);
            wav += char(v >> 8);
        };
        wav += "RIFF";
        // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the
        // data header and the samples, here 36 + 1600 = 1636.
        put32(36 + data_bytes);
        wav += "WAVEfmt ";
        put32(16);
        put16(1);
        put16(1);
        put32(8000);
        // Bytes per second: 8000 samples of 2 bytes. The block size of 2 and the 16 bits below
        // have to agree with it.
        put32(16000);
        put16(2);
        put16(16);
        wav += "data";
        put32(data_bytes);
        wav += std::string(data_bytes, '\0');
        write_file(path, wav);
    }
};

TEST(QtScreen, TwipsFollowTheLogicalDpi)
{
    // An inch has 1440 twips: 1280 pixels at 120 dpi give 1280 * 1440 / 120 = 15360. A dpi of 0 is
    // reckoned as 96, so 800 pixels give 12000 and no division by zero.
    struct Case {
        int pixels;
        double dpi;
        int twips;
    } cases[] = {
        {1024, 96, 15360}, {886, 96, 13290}, {1280, 120, 15360}, {1920, 144, 19200}, {800, 0, 12000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixels_to_twips(c.pixels, c.dpi), c.twips) << c.pixels << " at " << c.dpi;

    application();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    QtScreen qt_screen;
    // The expected values come from the screen itself, so the test holds for whatever size and dpi
    // the platform plugin reports.
    EXPECT_EQ(qt_screen.width_twips(),
              pixels_to_twips(screen->geometry().width(), screen->logicalDotsPerInchX()));
    EXPECT_EQ(qt_screen.height_twips(),
              pixels_to_twips(screen->geometry().height(), screen->logicalDotsPerInchY()));
}

TEST_F(QtServicesTest, HelpViewerOpensTheFileAtItsStartEveryTime)
{
    // Enough paragraphs to overflow the window; with a short page the scroll bar would stay at 0
    // and the second half would prove nothing.
    std::string body;
    for (int i = 0; i < 300; ++i)
        body += "<p>行 " + std::to_string(i) + "</p>";
    write_file(zuv_dir() + "/zuv.hlp", "<html><body><h1>目次</h1>" + body + "<p>おわり</p></body></html>");

    QtHelpViewer viewer;
    viewer.show_contents("C:\\ZUV\\ZUV.HLP");
    QTextBrowser* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The request says ZUV.HLP and the file is zuv.hlp: the source must carry the spelling on
    // disk.
    EXPECT_EQ(window->source(), QUrl::fromLocalFile(QString::fromStdString(zuv_dir() + "/zuv.hlp")));
    EXPECT_TRUE(window->toPlainText().startsWith(QStringLiteral("目次")));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("おわり")));

    // Scrolled to the end first, so that the 0 after the second show_contents can come from that
    // call alone.
    window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum());
    ASSERT_GT(window->verticalScrollBar()->value(), 0);
    viewer.show_contents("C:\\ZUV\\ZUV.HLP");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_EQ(viewer.window()->verticalScrollBar()->value(), 0);
}

TEST_F(QtServicesTest, HelpViewerSaysWhenTheFileIsMissing)
{
    QtHelpViewer viewer;
    viewer.show_contents("C:\\ZUV\\zuv.hlp");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    QString text = viewer.window()->toPlainText();
    // The message names the path as the caller gave it, in DOS form.
    EXPECT_TRUE(text.contains(QStringLiteral("C:\\ZUV\\zuv.hlp"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("見つかりません"))) << text.toStdString();
}

TEST_F(QtServicesTest, ANewClipReplacesTheOldAndAMissingOneBeeps)
{
    write_wave(zuv_dir() + "/konn_f.Wav");
    write_wave(zuv_dir() + "/otuka_f.wav");
    QtSoundDevice sound;
    // Compared with Qt's own count, which may be 0 on a machine without sound output.
    EXPECT_EQ(sound.wave_output_devices(), QMediaDevices::audioOutputs().size());

    // A null current clip is read as the beep.
    auto source_of = [](const QSoundEffect* clip) {
        return clip ? clip->source().toLocalFile().toStdString() : std::string("(beep)");
    };
    // Asked for in capitals, while the expected source has the mixed case of the file on disk.
    sound.play_async("C:\\ZUV\\KONN_F.WAV");
    EXPECT_EQ(source_of(sound.current_clip()), zuv_dir() + "/konn_f.Wav");
    sound.play_async("C:\\ZUV\\otuka_f.wav");
    EXPECT_EQ(source_of(sound.current_clip()), zuv_dir() + "/otuka_f.wav");
    // This file was not written, so the clip before it must be dropped and not stay current.
    sound.play_async("C:\\ZUV\\mone_f.Wav");
    EXPECT_EQ(source_of(sound.current_clip()), "(beep)");
    sound.play_async("D:\\NO\\DRIVE.WAV");
    EXPECT_EQ(source_of(sound.current_clip()), "(beep)");
}

// Qt's loader thread reads into a clip while it loads: a clip replaced then is kept, muted,
// until its loading has ended, and let go of after that.
TEST_F(QtServicesTest, AClipReplacedWhileLoadingLivesUntilItsLoadingEnds)
{
    write_wave(zuv_dir() + "/konn_f.Wav");
    write_wave(zuv_dir() + "/otuka_f.wav");
    QtSoundDevice sound;
    sound.play_async("C:\\ZUV\\konn_f.Wav");
    // A QPointer turns null when its object is destroyed, which lets the test watch the clip's
    // life without owning it.
    QPointer<QSoundEffect> first(const_cast<QSoundEffect*>(sound.current_clip()));
    ASSERT_FALSE(first.isNull());
    // The rest has meaning only if the clip is still loading when it is replaced, so the test
    // stops here otherwise.
    ASSERT_EQ(first->status(), QSoundEffect::Loading);
    sound.play_async("C:\\ZUV\\otuka_f.wav");
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(sound.current_clip(), first.data());
    EXPECT_TRUE(first->isMuted());
    EXPECT_FALSE(first->isPlaying());

    // The end of the program: the replaced clip has loaded and is gone, the last one too.
    sound.finish_playing();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(sound.current_clip(), nullptr);
    EXPECT_NE(sound.current_clip()->status(), QSoundEffect::Loading);
}

TEST(WaveLength, TheDataOverTheByteRateRoundedUp)
{
    // Builds headers without any samples and with a RIFF size of 0: the expected lengths rest on
    // the byte rate and the size stated in the data chunk.
    auto wave = [](std::uint32_t byte_rate, std::uint32_t data_bytes, const std::string& extra_chunk) {
        std::string wav;
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                wav += char(v >> (8 * i));
        };
        wav += "RIFF";
        put32(0);
        wav += "WAVE";
        wav += extra_chunk;
        wav += "fmt ";
        put32(16);
        // The length is given because the literal holds zero bytes, at which a plain conversion
        // would stop.
        wav += std::string("\x01\x00\x01\x00", 4);
        put32(byte_rate / 2);
        put32(byte_rate);
        wav += std::string("\x02\x00\x10\x00", 4);
        wav += "data";
        put32(data_bytes);
        return wav;
    };
    struct Case {
        const char* what;
        std::string bytes;
        // 1601 bytes at 16000 a second last 100.06 ms and give 101. The LIST chunk states 3 bytes
        // but fills 4, so the reader has to skip the padding byte to find "fmt ". The cut at 30
        // bytes falls in the middle of the byte rate, which occupies bytes 28 to 31.
        long ms;
    } cases[] = {
        {"a tenth of a second", wave(16000, 1600, ""), 100},
        {"rounded up", wave(16000, 1601, ""), 101},
        {"two seconds and a half", wave(44100 * 4, 44100 * 10, ""), 2500},
        {"after a chunk of odd length",
         wave(16000, 16000,
              std::string("LIST\x03\x00\x00\x00"
                          "abc"
                          "\x00",
                          12)),
         1000},
        {"no byte rate", wave(0, 1600, ""), 0},
        {"no WAV file", "RIFX0000WAVEfmt ", 0},
        {"cut short", wave(16000, 1600, "").substr(0, 30), 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wave_length(c.bytes).count(), c.ms) << c.what;
}

TEST_F(QtServicesTest, InstallingPutsTheQtServicesInPlaceOnce)
{
    install_qt_services();
    // A copy, so its pointers can be compared with those in place after the second installation.
    Services first = services();
    EXPECT_NE(dynamic_cast<QtSoundDevice*>(first.sound), nullptr);
    EXPECT_NE(dynamic_cast<QtHelpViewer*>(first.help), nullptr);
    EXPECT_NE(dynamic_cast<QtScreen*>(first.screen), nullptr);
    install_qt_services();
    EXPECT_EQ(services().sound, first.sound);
    EXPECT_EQ(services().help, first.help);
}

}  // namespace
}  // namespace zuv::platform
