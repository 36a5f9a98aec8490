// Clips by the hour and by the size of a listing.
#include <gtest/gtest.h>

#include "voice/voice.h"

namespace zuv {
namespace {

// Each change of clip is checked on both sides: 3 and 4, 10 and 11, 18 and 19. Hours 23 and 0
// share a clip, so the evening range runs across midnight.
TEST(Voice, GreetingByTheHour)
{
    const struct { int hour; const char* clip; } cases[] = {
        {10, "oha1_f.Wav"}, {11, "konn_f.Wav"}, {18, "konn_f.Wav"}, {19, "konban_f.Wav"},
        {3, "konban_f.Wav"}, {4, "oha1_f.Wav"}, {0, "konban_f.Wav"}, {23, "konban_f.Wav"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(greeting_clip(c.hour), c.clip) << c.hour;
}

// The clip changes between hours 2 and 3.
TEST(Voice, ClosingByTheHour)
{
    EXPECT_STREQ(closing_clip(0), "mone_f.Wav");
    EXPECT_STREQ(closing_clip(2), "mone_f.Wav");
    EXPECT_STREQ(closing_clip(3), "otuka_f.wav");
    EXPECT_STREQ(closing_clip(22), "otuka_f.wav");
}

// Both limits belong to the lower step: 30 gives no clip, 100 still the first.
TEST(Voice, WaitClipBySize)
{
    EXPECT_STREQ(listing_wait_clip(30), "");
    EXPECT_STREQ(listing_wait_clip(31), "tyoto_f.wav");
    EXPECT_STREQ(listing_wait_clip(100), "tyoto_f.wav");
    EXPECT_STREQ(listing_wait_clip(101), "siba_f.wav");
}

}  // namespace
}  // namespace zuv
