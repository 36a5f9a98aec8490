// The common properties of every control: setters that tell the form's observers, the
// stacking order among siblings, focus, the process-wide drag in progress, and the design
// state an unloaded form goes back to.
#include "ui/control.h"

#include <algorithm>
#include <climits>

#include "ui/form.h"
#include "ui/ui_backend.h"

namespace zuv::ui {

namespace {

// The source of the one drag in the process, or nullptr. It is not owned; a control clears it on
// destruction.
Control* g_drag_source = nullptr;

}  // namespace

// A snapshot of the restorable properties. save_design fills it by position, so a new or moved
// member needs the same change in that list.
struct Control::Design {
    int left, top, width, height;
    bool visible, enabled;
    std::string caption;
    Color fore;
    std::optional<Color> back;
    Font font;
    std::string picture, drag_icon;
    Alignment alignment;
    int tab_index;
    bool tab_stop, is_default, is_cancel;
    int z, pointer;
};

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_index(index), m_container(container)
{
}

Control::~Control()
{
    if (g_drag_source == this)
        g_drag_source = nullptr;
}

// Setters store the new value before calling this, so both the control's own hook and the form's
// observers read the new state. The hook runs first.
void Control::changed(Property p)
{
    property_changed(p);
    m_form.notify_control(*this, p);
}

void Control::move(int left, int top) { set_bounds(left, top, m_width, m_height); }

void Control::set_bounds(int left, int top, int width, int height)
{
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    changed(Property::Geometry);
}

void Control::set_visible(bool v)
{
    if (v == m_visible)
        return;
    m_visible = v;
    changed(Property::Visible);
}

void Control::show_again()
{
    set_visible(false);
    set_visible(true);
}

void Control::set_enabled(bool v)
{
    if (v == m_enabled)
        return;
    m_enabled = v;
    changed(Property::Enabled);
}

void Control::set_caption(const std::string& text) { store_caption(text); }

void Control::store_caption(const std::string& text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    changed(Property::Caption);
}

void Control::set_fore_color(Color c)
{
    if (c == m_fore)
        return;
    m_fore = c;
    changed(Property::ForeColor);
}

void Control::set_back_color(Color c)
{
    if (m_back == c)
        return;
    m_back = c;
    changed(Property::BackColor);
}

void Control::set_font(const Font& f)
{
    if (f == m_font)
        return;
    m_font = f;
    changed(Property::Font);
}

void Control::set_font_size(double points)
{
    Font f = m_font;
    f.size = points;
    set_font(f);
}

void Control::set_picture(const std::string& asset)
{
    if (asset == m_picture)
        return;
    m_picture = asset;
    changed(Property::Picture);
}

void Control::set_drag_icon(const std::string& asset)
{
    if (asset == m_drag_icon)
        return;
    m_drag_icon = asset;
    changed(Property::DragIcon);
}

void Control::set_alignment(Alignment a)
{
    if (a == m_alignment)
        return;
    m_alignment = a;
    changed(Property::Alignment);
}

void Control::set_mouse_pointer(int pointer)
{
    bool differs = pointer != m_pointer;
    m_pointer = pointer;
    if (UiBackend* b = installed_backend())
        b->pointer_changed(m_form, this, pointer);
    if (differs)
        changed(Property::Pointer);
}

void Control::bring_to_front()
{
    int top = INT_MIN;
    for (Control* c : m_form.children(m_container))
        if (c != this)
            top = std::max(top, c->m_z);
    if (top == INT_MIN || m_z > top)
        return;
    m_z = top + 1;
    changed(Property::ZOrder);
}

void Control::send_to_back()
{
    int bottom = INT_MAX;
    for (Control* c : m_form.children(m_container))
        if (c != this)
            bottom = std::min(bottom, c->m_z);
    if (bottom == INT_MAX || m_z < bottom)
        return;
    m_z = bottom - 1;
    changed(Property::ZOrder);
}

void Control::set_focus()
{
    if (has_focus())
        return;
    m_form.set_focused(this);
    fire_got_focus();
}

bool Control::takes_focus() const
{
    switch (m_kind) {
    case ControlKind::CommandButton:
    case ControlKind::TextBox:
    case ControlKind::CheckBox:
    case ControlKind::ListBox:
    case ControlKind::DriveListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
    case ControlKind::Grid: return true;
    default: return false;
    }
}

bool Control::has_focus() const { return m_form.focused() == this; }

void Control::refresh() { m_form.refresh(); }

void Control::drag_begin()
{
    Control* previous = g_drag_source;
    g_drag_source = this;
    if (previous && previous != this)
        previous->changed(Property::Drag);
    changed(Property::Drag);
}

void Control::drag_cancel()
{
    if (g_drag_source != this)
        return;
    g_drag_source = nullptr;
    changed(Property::Drag);
}

bool Control::dragging() const { return g_drag_source == this; }

Control* Control::drag_source() { return g_drag_source; }

const std::string& Control::form_name() const { return m_form.name(); }

void Control::fire_click()
{
    if (on_click)
        dispatch("Click", on_click);
}
void Control::fire_dbl_click()
{
    if (on_dbl_click)
        dispatch("DblClick", on_dbl_click);
}
void Control::fire_change()
{
    if (on_change)
        dispatch("Change", on_change);
}
void Control::fire_got_focus()
{
    if (on_got_focus)
        dispatch("GotFocus", on_got_focus);
}

void Control::fire_key_press(int& key_ascii)
{
    if (on_key_press)
        dispatch("KeyPress", [&] { on_key_press(key_ascii); });
}

void Control::fire_key_up(int key_code, int shift)
{
    if (on_key_up)
        dispatch("KeyUp", [&] { on_key_up(key_code, shift); });
}

void Control::fire_mouse_down(int b, int s, int x, int y)
{
    if (on_mouse_down)
        dispatch("MouseDown", [&] { on_mouse_down(b, s, x, y); });
}

void Control::fire_mouse_move(int b, int s, int x, int y)
{
    if (on_mouse_move)
        dispatch("MouseMove", [&] { on_mouse_move(b, s, x, y); });
}

void Control::fire_drag_drop(Control& source, int x, int y)
{
    source.drag_cancel();
    if (on_drag_drop)
        dispatch("DragDrop", [&] { on_drag_drop(source, x, y); });
}

void Control::save_design()
{
    m_design = std::make_unique<Design>(Design{
        m_left, m_top, m_width, m_height, m_visible, m_enabled, m_caption, m_fore, m_back, m_font, m_picture,
        m_drag_icon, m_alignment, m_tab_index, m_tab_stop, m_default, m_cancel, m_z, m_pointer});
}

void Control::restore_design()
{
    if (!m_design)
        return;
    const Design& d = *m_design;
    set_bounds(d.left, d.top, d.width, d.height);
    set_visible(d.visible);
    set_enabled(d.enabled);
    store_caption(d.caption);
    set_fore_color(d.fore);
    if (m_back != d.back) {
        m_back = d.back;
        changed(Property::BackColor);
    }
    set_font(d.font);
    set_picture(d.picture);
    set_drag_icon(d.drag_icon);
    set_alignment(d.alignment);
    m_tab_index = d.tab_index;
    m_tab_stop = d.tab_stop;
    m_default = d.is_default;
    m_cancel = d.is_cancel;
    if (m_z != d.z) {
        m_z = d.z;
        changed(Property::ZOrder);
    }
    if (m_pointer != d.pointer) {
        m_pointer = d.pointer;
        changed(Property::Pointer);
    }
    if (dragging())
        drag_cancel();
}

}  // namespace zuv::ui
