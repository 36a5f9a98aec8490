// The timer under the test clock: the About box's two-picture animation, restarts of the
// count, and no ticks while the form is unloaded or the timer is disabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_form.h"
#include "ui/testing/scripted_ui.h"

namespace zuv::ui::test {
namespace {

using testing::ScriptedUi;

// The animation: Image1 for 2000 ms, then Image2 for 300 ms and Image1 for 1500 ms in turn.
struct Animated : SampleForm {
    Animated()
    {
        on_load = [this] { Image1.bring_to_front(); };
        Timer1.on_timer = [this] {
            if (Timer1.interval() != 300) {
                Timer1.set_interval(300);
                Image2.bring_to_front();
            } else {
                Timer1.set_interval(1500);
                Image2.send_to_back();
                Image1.bring_to_front();
            }
        };
    }
    std::string front() const { return Image1.z_order() > Image2.z_order() ? "Image1" : "Image2"; }
};

TEST(TimerAnimation, TicksFollowTheIntervalsTheHandlerSets)
{
    ScriptedUi ui;
    Animated f;
    f.load();
    struct Step {
        int ms;
        const char* front;
    };
    for (const Step& s : {Step{1999, "Image1"}, Step{1, "Image2"}, Step{299, "Image2"}, Step{1, "Image1"},
                          Step{1499, "Image1"}, Step{1, "Image2"}, Step{300, "Image1"}}) {
        ui.advance_time(s.ms);
        EXPECT_EQ(f.front(), s.front) << "after " << s.ms << " ms more";
    }
    // One long span holds several ticks, each with the interval set by the one before.
    ui.advance_time(1500 + 300 + 700);
    EXPECT_EQ(f.front(), "Image1");
    EXPECT_EQ(f.Timer1.interval(), 1500);
    EXPECT_EQ(f.Timer1.remaining(), 800);
}

TEST(TimerAnimation, ReopeningStartsAgainWithTheStoredInterval)
{
    ScriptedUi ui;
    Animated f;
    f.load();
    ui.advance_time(2000 + 300);
    EXPECT_EQ(f.Timer1.interval(), 1500);
    f.unload();
    EXPECT_FALSE(f.Timer1.running());
    ui.advance_time(10000);
    f.load();
    EXPECT_EQ(f.Timer1.interval(), 2000);
    EXPECT_EQ(f.front(), "Image1");
    ui.advance_time(1999);
    EXPECT_EQ(f.front(), "Image1");
    ui.advance_time(1);
    EXPECT_EQ(f.front(), "Image2");
}

TEST(TimerCount, RestartsOnANewIntervalAndOnEnabling)
{
    SampleForm f;
    int ticks = 0;
    f.Timer1.on_timer = [&] { ++ticks; };
    f.load();
    f.Timer1.advance(1500);
    f.Timer1.set_interval(2000);  // the same value starts the count anew
    f.Timer1.advance(1500);
    EXPECT_EQ(ticks, 0);
    f.Timer1.set_enabled(false);
    f.Timer1.advance(5000);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(f.Timer1.remaining(), -1);
    f.Timer1.set_enabled(true);
    f.Timer1.advance(1999);
    EXPECT_EQ(ticks, 0);
    f.Timer1.advance(1);
    EXPECT_EQ(ticks, 1);
    f.Timer1.set_interval(0);
    f.Timer1.advance(100000);
    EXPECT_EQ(ticks, 1);
}

TEST(TimerCount, AHandlerThatStopsTheTimerEndsTheSpan)
{
    SampleForm f;
    int ticks = 0;
    f.Timer1.set_interval(100);
    f.Timer1.on_timer = [&] {
        if (++ticks == 3)
            f.Timer1.set_enabled(false);
    };
    f.load();
    f.Timer1.advance(10000);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace zuv::ui::test
