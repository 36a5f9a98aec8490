// The timer: runs on_timer every interval() milliseconds while it is enabled (the
// control's enabled()), its interval is above 0 and its form is loaded. The renderer
// drives it with a real clock (restarting it on Property::Timer and Property::Enabled);
// tests drive it with advance(), which fires the ticks a span of time holds, in order.
#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace zuv::ui {

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int index, Control* container);

    int interval() const { return m_interval; }
    // Changing the interval starts the count anew, as on the platform.
    void set_interval(int milliseconds);
    bool running() const;

    std::function<void()> on_timer;
    void fire_timer()
    {
        if (on_timer)
            dispatch("Timer", on_timer);
    }

    // Lets `milliseconds` pass: every time the running count reaches the interval,
    // on_timer runs (a handler that changes the interval starts the next count with it).
    void advance(int milliseconds);
    // Milliseconds until the next tick, or -1 when not running.
    int remaining() const;

    void save_design() override;
    void restore_design() override;
    void form_loading() override;

protected:
    void property_changed(Property p) override;

private:
    int m_interval = 0;
    int m_elapsed = 0;  // since the count started
    int m_design_interval = 0;
};

}  // namespace zuv::ui
