// Clips by the hour and by the size of a listing.
#include <gtest/gtest.h>

#include "voice/voice.h"

namespace zuv {
namespace {

// Each clip is one file, under its name exactly as shipped.
TEST(Voice, EachClipHasItsFile)
{
    // The first four names end in ".Wav" and the others in ".wav". The comparison is
    // case-sensitive, as a file system may be, so the spelling must not be evened out.
    const struct {
        Clip clip;
        const char* file;
    } cases[] = {
        {Clip::konn, "konn_f.Wav"},     {Clip::oha1, "oha1_f.Wav"},     {Clip::konban, "konban_f.Wav"},
        {Clip::mone, "mone_f.Wav"},     {Clip::otuka, "otuka_f.wav"},   {Clip::tyoto, "tyoto_f.wav"},
        {Clip::siba, "siba_f.wav"},     {Clip::hendes, "hendes_f.wav"}, {Clip::hendesu, "hendesu_f.wav"},
        {Clip::oyoshi, "oyoshi_f.wav"}, {Clip::dameyo, "dameyo_f.wav"}, {Clip::nyuryo, "nyuryo_f.wav"},
        {Clip::yokutt, "yokutt_f.wav"}, {Clip::yorosi, "yorosi_f.wav"}, {Clip::owari, "owari_f.wav"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(clip_file_name(c.clip), c.file) << c.file;
}

// Checks both sides of each change: 3 to 4, 10 to 11 and 18 to 19. The evening clip runs on past
// midnight, so 23, 0 and 3 share it.
TEST(Voice, GreetingByTheHour)
{
    const struct {
        int hour;
        Clip clip;
    } cases[] = {
        {10, Clip::oha1},  {11, Clip::konn}, {18, Clip::konn},  {19, Clip::konban},
        {3, Clip::konban}, {4, Clip::oha1},  {0, Clip::konban}, {23, Clip::konban},
    };
    for (const auto& c : cases)
        EXPECT_EQ(greeting_clip(c.hour), c.clip) << c.hour;
}

// The change lies between 2 and 3, an hour earlier than the greeting's change from night to
// morning.
TEST(Voice, ClosingByTheHour)
{
    EXPECT_EQ(closing_clip(0), Clip::mone);
    EXPECT_EQ(closing_clip(2), Clip::mone);
    EXPECT_EQ(closing_clip(3), Clip::otuka);
    EXPECT_EQ(closing_clip(22), Clip::otuka);
}

// The limits belong to the lower step: 30 still gives no clip and 100 still gives tyoto, while 31
// and 101 start the next one.
TEST(Voice, WaitClipBySize)
{
    EXPECT_EQ(listing_wait_clip(30), std::nullopt);
    EXPECT_EQ(listing_wait_clip(31), Clip::tyoto);
    EXPECT_EQ(listing_wait_clip(100), Clip::tyoto);
    EXPECT_EQ(listing_wait_clip(101), Clip::siba);
}

}  // namespace
}  // namespace zuv
