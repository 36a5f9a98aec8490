// Forms: windows made of a fixed set of named controls.
//
// A form subclass declares its controls as a table (ControlSpec, in a file of its own) and
// binds typed references to them; its handlers live apart from the table. Loading runs the
// load step once; touching a form that is not loaded loads it (see FormRef). A form is
// shown modally (show_modal returns when it is unloaded or hidden) or kept loaded and
// hidden. Observers (the renderer) are told of every change of the form and its controls.
#pragma once

#include <functional>
#include <memory>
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
    int index = -1;                 // member of a control array when >= 0
    const char* container = "";     // name of the containing control, "" for the form
    int left = 0, top = 0, width = 0, height = 0;   // twips; a Line goes from (left, top) to (width, height)
    const char* caption = "";
    Font font{"System", 9.75, true};
    bool visible = true;
    bool enabled = true;
    const char* picture = "";
    const char* drag_icon = "";
    Color fore{0, 0, 0};
    Color back{255, 255, 255};
    Alignment alignment = Alignment::Left;
    int tab_index = 0;
    bool is_default = false;
    bool is_cancel = false;
};

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void form_changed(class Form& form, Property what) = 0;     // form-level property
    virtual void control_changed(Control& control, Property what) = 0;
};

class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return m_name; }

    // Creates the controls of the table, in order (containers before their children).
    void create_controls(std::span<const ControlSpec> table);
    Control* find(const std::string& name, int index = -1) const;
    template <class T>
    T& control(const std::string& name, int index = -1) const;   // aborts when missing or of another type
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }

    // Form properties.
    const std::string& caption() const { return m_caption; }
    void set_caption(const std::string& c);
    BorderStyle border_style() const { return m_border; }
    void set_border_style(BorderStyle b) { m_border = b; }
    bool control_box() const { return m_control_box; }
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
    int width() const { return m_width; }     // outer size, twips
    int height() const { return m_height; }
    void move(int left, int top);
    void set_size(int width, int height);
    void set_bounds(int left, int top, int width, int height);
    void centre_on_screen();                  // (screen - window) / 2 in both directions

    int mouse_pointer() const { return m_pointer; }
    void set_mouse_pointer(int pointer);      // 0 default, 11 hourglass

    // Life cycle.
    bool loaded() const { return m_loaded; }
    void load();                  // runs on_load once; nothing when already loaded
    void unload();                // runs on_unload, hides, ends a modal show; keeps the controls
    void show_modal();            // loads, shows modally through the UI backend, returns when closed
    void show();                  // loads and shows modelessly
    void hide();
    bool visible() const { return m_visible; }
    bool modal() const { return m_modal; }
    // A close request from the window frame: runs on_query_unload, then unloads.
    void request_close();
    // Redraws the form at once (Refresh).
    void refresh();

    std::function<void()> on_load;
    std::function<void()> on_resize;          // after every size change, including the first show
    std::function<void()> on_query_unload;
    std::function<void()> on_unload;

    void add_observer(FormObserver* o);
    void remove_observer(FormObserver* o);
    void notify_control(Control& c, Property p);

    // Resets the controls to the table's stored values, as a fresh load does for a form
    // that was unloaded.
    void reset_controls();

protected:
    void notify_form(Property p);

private:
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
};

}  // namespace zuv::ui
