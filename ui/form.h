// Forms: windows made of a fixed set of named controls.
//
// A form subclass declares its controls as a table (ControlSpec, in a file of its own) and
// binds typed references to them; its handlers live apart from the table. Loading runs the
// load step once; touching a form that is not loaded loads it (see FormRef). A form is
// shown modally (show_modal returns when it is unloaded or hidden) or kept loaded and
// hidden. Observers (the renderer) are told of every change of the form and its controls.
//
// A subclass passes its table to the constructor, so its typed references can be bound
// in member initialisers:
//     class Form3 : public ui::Form {
//     public:
//         Form3() : Form("Form3", form3_control_table()) { Command1.on_click = [this] { ... }; }
//         ui::Label& Label1 = control<ui::Label>("Label1");
//     };
// An unloaded form keeps its object; its next load puts every control back to the state
// it had at the first load (the table's values and what the constructor set) and runs the
// load step again.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/control.h"

namespace zuv::ui {

enum class BorderStyle { None, FixedSingle, Sizable, FixedDouble };
enum : int { kPointerDefault = 0, kPointerHourglass = 11 };

// One row of a form's control table.
struct ControlSpec {
    const char* name;
    ControlKind kind;
    int index = -1;                                // member of a control array when >= 0
    const char* container = "";                    // name of the containing control, "" for the form
    int left = 0, top = 0, width = 0, height = 0;  // twips; a Line goes from (left, top) to (width, height)
    const char* caption = "";
    Font font{"System", 9.75, true};
    bool visible = true;
    bool enabled = true;
    const char* picture = "";
    const char* drag_icon = "";
    Color fore{0, 0, 0};
    std::optional<Color> back{};  // unset: see Control::back_color
    Alignment alignment = Alignment::Left;
    int tab_index = 0;
    bool is_default = false;
    bool is_cancel = false;
    bool tab_stop = true;  // Tab and the first focus of a shown form reach it
};

struct WindowSize {
    int width = 0, height = 0;
};

// A window's size fitted inside an area: unchanged when it fits, else both sides scaled by
// the one factor that makes it fit, so that its proportions stay.
WindowSize fitted_window_size(int width, int height, int area_width, int area_height);

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void form_changed(class Form& form, Property what) = 0;  // form-level property
    virtual void control_changed(Control& control, Property what) = 0;
};

class Form {
public:
    explicit Form(std::string name);
    Form(std::string name, std::span<const ControlSpec> table);  // create_controls(table)
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return m_name; }

    // Creates the controls of the table, in order (containers before their children); a
    // later row stacks over earlier rows of the same container. A Line's ends are the
    // row's (left, top) and (width, height).
    void create_controls(std::span<const ControlSpec> table);
    Control* find(const std::string& name, int index = -1) const;
    template <class T>
    T& control(const std::string& name, int index = -1) const;  // aborts when missing or of another type
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    // The members of a control array in index order (see ui/control_array.h).
    std::vector<Control*> array_members(const std::string& name) const;
    // The controls directly inside `container` (nullptr: directly on the form), in table order.
    std::vector<Control*> children(const Control* container) const;

    // The control with the keyboard focus; nullptr before any got it. Showing a form
    // whose focus is on none gives it to the first control in tab order that can take it
    // (visible, enabled, a tab stop, of a kind that takes input), running its on_got_focus.
    Control* focused() const { return m_focused; }
    // Tab (Shift+Tab when `backward`): the focus goes to the next (previous) control in tab
    // order that can take it, as for the first focus, wrapping around; the order is by
    // TabIndex, then by the table. Nothing when no control can take it.
    void focus_next(bool backward = false);
    // Enter and Esc of the window: the default or cancel button, nullptr when none is set.
    Control* default_button() const;
    Control* cancel_button() const;

    // Form properties.
    const std::string& caption() const { return m_caption; }
    void set_caption(const std::string& c);
    BorderStyle border_style() const { return m_border; }
    void set_border_style(BorderStyle b) { m_border = b; }
    bool control_box() const { return m_control_box; }  // the system menu and close box
    void set_control_box(bool v) { m_control_box = v; }
    bool min_button() const { return m_min_button; }
    bool max_button() const { return m_max_button; }
    void set_min_button(bool v) { m_min_button = v; }
    void set_max_button(bool v) { m_max_button = v; }
    const std::string& icon() const { return m_icon; }
    void set_icon(const std::string& asset) { m_icon = asset; }
    Font font() const { return m_font; }
    void set_font(const Font& f) { m_font = f; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }  // outer size, twips
    int height() const { return m_height; }
    void move(int left, int top);
    // A size change of a loaded form runs on_resize (the renderer reports the user's
    // resizing through set_size, and never runs on_resize itself).
    void set_size(int width, int height);
    void set_bounds(int left, int top, int width, int height);
    // (screen - window) / 2 in both directions, within the screen's available area; a
    // window larger than that area is first made smaller to fit (fitted_window_size).
    void centre_on_screen();

    int mouse_pointer() const { return m_pointer; }
    // 0 default, 11 hourglass; every call is reported to the UI backend (tests record them).
    void set_mouse_pointer(int pointer);

    // Life cycle.
    bool loaded() const { return m_loaded; }
    void load();        // runs on_load once; nothing when already loaded
    void unload();      // runs on_unload, hides, ends a modal show; keeps the controls
    void show_modal();  // loads, shows modally through the UI backend, returns when closed
    void show();        // loads and shows modelessly
    void hide();        // stays loaded; ends a modal show
    bool visible() const { return m_visible; }
    bool modal() const { return m_modal; }
    // A close request from the window frame: runs on_query_unload, then unloads unless
    // on_query_unload called cancel_unload().
    void request_close();
    void cancel_unload() { m_unload_cancelled = true; }
    // Redraws the form at once (Refresh).
    void refresh();

    // Every form object that exists, in creation order (test scripts tick their timers).
    static std::vector<Form*> all_forms();

    std::function<void()> on_load;
    std::function<void()> on_resize;  // after every size change, including the first show
    std::function<void()> on_query_unload;
    std::function<void()> on_unload;

    void add_observer(FormObserver* o);
    void remove_observer(FormObserver* o);
    void notify_control(Control& c, Property p);

    // Puts the form and its controls back to the state they had at the first load (the
    // table's stored values and what the constructor set), as a fresh load does for a form
    // that was unloaded. Before the first load it applies the table again.
    void reset_controls();

    // Called by Control::set_focus.
    void set_focused(Control* c);

protected:
    void notify_form(Property p);

private:
    void apply_spec(Control& c, const ControlSpec& spec);
    void show_first_time();
    void focus_first();
    void save_design();
    void restore_design();

    std::string m_name;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<ControlSpec> m_table;
    std::vector<FormObserver*> m_observers;
    std::string m_caption;
    std::string m_icon;
    Font m_font{"System", 9.75, true};
    BorderStyle m_border = BorderStyle::Sizable;
    bool m_control_box = true, m_min_button = true, m_max_button = true;
    int m_left = 0, m_top = 0, m_width = 4800, m_height = 3600;
    int m_pointer = kPointerDefault;
    bool m_loaded = false, m_visible = false, m_modal = false;
    bool m_design_saved = false;
    bool m_unloading = false;
    bool m_unload_cancelled = false;    // set by on_query_unload to keep the form
    bool m_resized_since_load = false;  // on_resize ran since the load (else the first show runs it)
    Control* m_focused = nullptr;

    struct Design;
    std::unique_ptr<Design> m_design;
};

template <class T>
T& Form::control(const std::string& name, int index) const
{
    T* typed = dynamic_cast<T*>(find(name, index));
    if (!typed) {
        std::fprintf(stderr, "zuv: form %s has no control %s(%d) of the requested kind\n", m_name.c_str(),
                     name.c_str(), index);
        std::abort();
    }
    return *typed;
}

}  // namespace zuv::ui
