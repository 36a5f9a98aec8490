// The timer: a QTimer that runs on_timer while the model says the timer runs, restarted
// whenever its interval or enabled state changes.
#include <QTimer>

#include "ui/qt/control_views.h"
#include "ui/timer.h"

namespace zuv::ui::qt {

namespace {

class TimerView : public ControlView {
public:
    explicit TimerView(Timer& t) : ControlView(t, nullptr), m_model(t)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_attached && m_model.running())
                m_model.fire_timer();
        });
    }
    void detach(bool) override
    {
        m_attached = false;
        m_timer.stop();
    }
    void apply(Property what) override
    {
        if (!m_attached || (what != Property::Timer && what != Property::Enabled))
            return;
        if (m_model.running())
            m_timer.start(m_model.interval());
        else
            m_timer.stop();
    }

private:
    Timer& m_model;
    QTimer m_timer;
    bool m_attached = true;
};

}  // namespace

std::unique_ptr<ControlView> make_timer_view(Control& c)
{
    return std::make_unique<TimerView>(static_cast<Timer&>(c));
}

}  // namespace zuv::ui::qt
