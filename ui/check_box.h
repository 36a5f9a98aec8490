// The check box: value 0 (cleared) or 1 (checked). A change of the value, by the user or
// by code, runs on_click, as the platform's check box does.
#pragma once

#include <string>

#include "ui/control.h"

namespace zuv::ui {

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::CheckBox, std::move(name), index, container)
    {
    }

    int value() const { return m_value; }
    bool checked() const { return m_value != 0; }
    // 0 or 1 (anything else counts as 1); on_click runs when the value changes.
    void set_value(int v);
    void set_checked(bool v) { set_value(v ? 1 : 0); }

    // The user clicks the box: the value toggles when it is enabled.
    void user_click();

    void save_design() override;
    void restore_design() override;

private:
    int m_value = 0;
    int m_design_value = 0;
};

}  // namespace zuv::ui
