// The check box's value and its click event.
#include "ui/check_box.h"

namespace zuv::ui {

void CheckBox::set_value(int v)
{
    v = v ? 1 : 0;
    if (v == m_value)
        return;
    m_value = v;
    changed(Property::Value);
    fire_click();
}

void CheckBox::user_click()
{
    if (enabled() && visible())
        set_value(1 - m_value);
}

void CheckBox::save_design()
{
    Control::save_design();
    m_design_value = m_value;
}

void CheckBox::restore_design()
{
    Control::restore_design();
    // Assigned directly, since set_value would run on_click during a restore.
    if (m_value != m_design_value) {
        m_value = m_design_value;
        changed(Property::Value);
    }
}

}  // namespace zuv::ui
