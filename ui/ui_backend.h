// The UI backend: what draws forms and runs dialogs. The Qt renderer is the real one;
// tests use the scripted UI (ui/testing/scripted_ui.h). Program logic reaches it through
// the calls of ui/dialogs.h and through Form.
#pragma once

#include <string>

namespace zuv::ui {

class Control;
class Form;

class UiBackend {
public:
    virtual ~UiBackend() = default;
    // The message box with the numeric styles (0, 1, 3, 4 buttons + 32, 48, 64 icons);
    // returns 1 OK, 2 Cancel, 6 Yes, 7 No. An empty title shows "ZUV".
    virtual int message_box(const std::string& prompt, int style, const std::string& title) = 0;
    // The input box; "" when cancelled.
    virtual std::string input_box(const std::string& prompt, const std::string& title,
                                  const std::string& default_text) = 0;
    // Shows a loaded form modally; returns when it is unloaded or hidden.
    virtual void run_modal(Form& form) = 0;
    virtual void show_form(Form& form) = 0;
    virtual void hide_form(Form& form) = 0;
    // Lets pending events run once.
    virtual void do_events() = 0;
    // Draws the form at once.
    virtual void refresh(Form& form) = 0;
    // Every setting of a mouse pointer, of the form (control nullptr) or of one of its
    // controls, also when the shape stays; the renderer follows Property::Pointer instead.
    virtual void pointer_changed(Form& form, Control* control, int pointer)
    {
        (void)form, (void)control, (void)pointer;
    }
};

UiBackend& backend();            // aborts when none is installed
UiBackend* installed_backend();  // nullptr when none is installed
void install_backend(UiBackend* b);

}  // namespace zuv::ui
