// The timer's count: restarted by a new interval, by enabling and by the form's load;
// advanced by the renderer's clock or by a test.
#include "ui/timer.h"

#include "ui/form.h"

namespace zuv::ui {

Timer::Timer(Form& form, std::string name, int index, Control* container)
    : Control(form, ControlKind::Timer, std::move(name), index, container)
{
}

void Timer::set_interval(int milliseconds)
{
    m_interval = milliseconds;
    m_elapsed = 0;
    changed(Property::Timer);
}

bool Timer::running() const { return enabled() && m_interval > 0 && form().loaded(); }

void Timer::advance(int milliseconds)
{
    while (milliseconds > 0 && running()) {
        int rest = m_interval - m_elapsed;
        if (milliseconds < rest) {
            m_elapsed += milliseconds;
            return;
        }
        milliseconds -= rest;
        m_elapsed = 0;
        fire_timer();
    }
}

int Timer::remaining() const { return running() ? m_interval - m_elapsed : -1; }

void Timer::property_changed(Property p)
{
    if (p == Property::Enabled)
        m_elapsed = 0;
}

void Timer::save_design()
{
    Control::save_design();
    m_design_interval = m_interval;
}

void Timer::restore_design()
{
    Control::restore_design();
    if (m_interval != m_design_interval)
        set_interval(m_design_interval);
}

void Timer::form_loading() { m_elapsed = 0; }

}  // namespace zuv::ui
