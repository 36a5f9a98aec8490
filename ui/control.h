// Controls: the named parts of a form, with the properties behaviour sets and reads and
// the events it handles.
//
// A control is created once with its form (from the form's control table) and lives as
// long as the form; behaviour shows, hides, moves and fills it. Geometry is in twips,
// relative to the container's client area. Events are public callback members; a control
// of a control array passes its index to the shared handler through index().
// Every property change is told to the form's observers (the renderer), so a view always
// follows the model. The user_* calls of the control kinds are the entry points of user
// input, used by the Qt renderer and by test scripts alike: they change the model as the
// user's action does and fire the events it causes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/handler_guard.h"

namespace zuv::ui {

class Form;

enum class ControlKind {
    Label,
    Image,
    PictureBox,
    CommandButton,
    TextBox,
    CheckBox,
    Frame,
    ListBox,
    DriveListBox,
    DirListBox,
    FileListBox,
    Timer,
    Line,
    Menu,
    Grid,
};

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Color&) const = default;
};

struct Font {
    std::string face;  // as the forms name it: "ＭＳ 明朝", "ＭＳ ゴシック", "System", ...
    double size = 12;  // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };

// Which property changed, for observers.
enum class Property {
    Geometry,
    Visible,
    Enabled,
    Caption,
    ForeColor,
    BackColor,
    Font,
    Picture,
    DragIcon,
    Alignment,
    ZOrder,
    Value,
    List,
    Selection,
    Timer,
    Content,
    Focus,    // the control got the keyboard focus (Form::focused())
    Drag,     // a drag began or ended (Control::dragging(), Control::drag_source())
    Pointer,  // the mouse pointer shape over the control or the form
};

// Mouse buttons and shift state as the event handlers receive them.
enum : int { kLeftButton = 1, kRightButton = 2, kShiftMask = 1 };

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return m_form; }
    ControlKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    int index() const { return m_index; }  // -1 outside a control array
    Control* container() const { return m_container; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void move(int left, int top);
    void set_bounds(int left, int top, int width, int height);
    void set_left(int v) { set_bounds(v, m_top, m_width, m_height); }
    void set_top(int v) { set_bounds(m_left, v, m_width, m_height); }
    void set_width(int v) { set_bounds(m_left, m_top, v, m_height); }
    void set_height(int v) { set_bounds(m_left, m_top, m_width, v); }

    bool visible() const { return m_visible; }
    void set_visible(bool v);
    // Hides the control and shows it again, so that it is painted anew: the main window's
    // grid after a dialog or a command that worked over it.
    void show_again();
    bool enabled() const { return m_enabled; }
    void set_enabled(bool v);

    // Caption of labels, buttons, check boxes, frames and menus; the text of a text box.
    const std::string& caption() const { return m_caption; }
    virtual void set_caption(const std::string& text);

    Color fore_color() const { return m_fore; }
    void set_fore_color(Color c);
    // The back colour is unset until the table row or the program sets one: it reads as
    // white, and a label then shows its container's background (the form's grey) instead.
    Color back_color() const { return m_back.value_or(Color{255, 255, 255}); }
    bool back_color_set() const { return m_back.has_value(); }
    void set_back_color(Color c);
    const Font& font() const { return m_font; }
    void set_font(const Font& f);
    void set_font_size(double points);
    // Pictures are asset names ("drive_a.png"); "" is none.
    const std::string& picture() const { return m_picture; }
    void set_picture(const std::string& asset);
    const std::string& drag_icon() const { return m_drag_icon; }
    void set_drag_icon(const std::string& asset);
    Alignment alignment() const { return m_alignment; }
    void set_alignment(Alignment a);

    // Pointer shape over the control: kPointerDefault (0) or kPointerHourglass (11), form.h.
    int mouse_pointer() const { return m_pointer; }
    void set_mouse_pointer(int pointer);

    int tab_index() const { return m_tab_index; }
    void set_tab_index(int i) { m_tab_index = i; }
    bool tab_stop() const { return m_tab_stop; }
    void set_tab_stop(bool v) { m_tab_stop = v; }
    // Kinds that take the keyboard focus (buttons, boxes, lists, the grid).
    bool takes_focus() const;
    bool is_default() const { return m_default; }  // Enter presses it
    bool is_cancel() const { return m_cancel; }    // Esc presses it
    void set_default(bool v) { m_default = v; }
    void set_cancel(bool v) { m_cancel = v; }

    // Stacking order among the controls of the same container: higher is in front.
    int z_order() const { return m_z; }
    void bring_to_front();
    void send_to_back();

    // Keyboard focus (SetFocus): the form's focused control becomes this one, observers
    // are told (Property::Focus) and on_got_focus runs; nothing when it has the focus
    // already (the renderer reports the user's focus changes through it too).
    void set_focus();
    bool has_focus() const;

    // Redraws the control at once (Refresh); the whole form is drawn.
    virtual void refresh();

    // Drag and drop between controls of one form: the drag shows drag_icon(). One drag at
    // a time in the process: a new drag_begin replaces the one in progress.
    void drag_begin();
    void drag_cancel();             // ends the drag when this control is its source
    bool dragging() const;          // this control is the source of the drag in progress
    static Control* drag_source();  // the source of the drag in progress, or nullptr

    // Events. Handlers are set by the form's code; the renderer or a test script fires them
    // through the fire_* calls, which do nothing when no handler is set.
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void()> on_change;
    std::function<void()> on_got_focus;
    std::function<void(int& key_ascii)> on_key_press;
    std::function<void(int key_code, int shift)> on_key_up;
    std::function<void(int button, int shift, int x, int y)> on_mouse_down;
    std::function<void(int button, int shift, int x, int y)> on_mouse_move;
    std::function<void(Control& source, int x, int y)> on_drag_drop;

    // A failure of a handler is caught at the outermost dispatch (ui/handler_guard.h).
    void fire_click();
    void fire_dbl_click();
    void fire_change();
    void fire_got_focus();
    void fire_key_press(int& key_ascii);
    void fire_key_up(int key_code, int shift);
    void fire_mouse_down(int b, int s, int x, int y);
    void fire_mouse_move(int b, int s, int x, int y);
    // Ends the drag in progress (if any) on this control as the drop target.
    void fire_drag_drop(Control& source, int x, int y);

    // The design state: taken when the form loads for the first time (the table's values
    // and whatever the form's constructor set), put back when an unloaded form loads again.
    // Kinds with state of their own extend both and call the base.
    virtual void save_design();
    virtual void restore_design();
    // Runs as the form loads, before its load step: the file-system lists read the current
    // drive and directory here.
    virtual void form_loading() {}

protected:
    void changed(Property p);
    // Runs a handler of this control's `event` through run_handler.
    template <class F>
    void dispatch(const char* event, F&& handler)
    {
        run_handler(form_name(), m_name, event, std::forward<F>(handler));
    }
    const std::string& form_name() const;
    // Runs after every change of this control, before the observers are told.
    virtual void property_changed(Property) {}
    // Sets the caption without the kind's own reaction (a text box's change event).
    void store_caption(const std::string& text);

private:
    friend class Form;  // applies the table row and the stacking order at creation
    Form& m_form;
    ControlKind m_kind;
    std::string m_name;
    int m_index;
    Control* m_container;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true, m_enabled = true;
    std::string m_caption;
    Color m_fore{0, 0, 0};
    std::optional<Color> m_back;
    Font m_font{"System", 9.75, true};
    std::string m_picture, m_drag_icon;
    Alignment m_alignment = Alignment::Left;
    int m_tab_index = 0;
    bool m_tab_stop = true;
    bool m_default = false, m_cancel = false;
    int m_z = 0;
    int m_pointer = 0;

    struct Design;
    std::unique_ptr<Design> m_design;
};

}  // namespace zuv::ui
