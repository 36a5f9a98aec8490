// Forms: creation of the controls from the table, the life cycle (load, show, modal show,
// hide, unload and the return to the design state at the next load), the form's own
// properties, and the observers that follow them.
#include "ui/form.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/services.h"
#include "ui/check_box.h"
#include "ui/dir_list_box.h"
#include "ui/drive_list_box.h"
#include "ui/file_list_box.h"
#include "ui/grid.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "ui/ui_backend.h"

namespace zuv::ui {

namespace {

// Never destroyed: program-wide forms (FormRef) are destroyed after every function-local
// static, and they leave the registry then.
std::vector<Form*>& registry()
{
    static auto* forms = new std::vector<Form*>;
    return *forms;
}

// Turns a table row's kind into the matching class. A new ControlKind needs a case here, or the
// first form that uses it aborts the program. The switch has no default, which lets a compiler
// warn about a missing kind.
std::unique_ptr<Control> make_control(Form& form, const ControlSpec& spec, Control* container)
{
    std::string name = spec.name;
    int index = spec.index;
    switch (spec.kind) {
    case ControlKind::Label: return std::make_unique<Label>(form, name, index, container);
    case ControlKind::Image: return std::make_unique<Image>(form, name, index, container);
    case ControlKind::PictureBox: return std::make_unique<PictureBox>(form, name, index, container);
    case ControlKind::CommandButton: return std::make_unique<CommandButton>(form, name, index, container);
    case ControlKind::TextBox: return std::make_unique<TextBox>(form, name, index, container);
    case ControlKind::CheckBox: return std::make_unique<CheckBox>(form, name, index, container);
    case ControlKind::Frame: return std::make_unique<Frame>(form, name, index, container);
    case ControlKind::ListBox: return std::make_unique<ListBox>(form, name, index, container);
    case ControlKind::DriveListBox: return std::make_unique<DriveListBox>(form, name, index, container);
    case ControlKind::DirListBox: return std::make_unique<DirListBox>(form, name, index, container);
    case ControlKind::FileListBox: return std::make_unique<FileListBox>(form, name, index, container);
    case ControlKind::Timer: return std::make_unique<Timer>(form, name, index, container);
    case ControlKind::Line: return std::make_unique<Line>(form, name, index, container);
    case ControlKind::Menu: return std::make_unique<Menu>(form, name, index, container);
    case ControlKind::Grid: return std::make_unique<Grid>(form, name, index, container);
    }
    std::fprintf(stderr, "zuv: unknown control kind for %s\n", spec.name);
    std::abort();
}

// Whether Tab and the first focus of a shown form may stop at `c`: a tab stop of a kind
// that takes input, visible and enabled, and so is every container around it.
bool reached_by_tab(const Control& c)
{
    if (!c.takes_focus() || !c.tab_stop() || !c.visible() || !c.enabled())
        return false;
    // Each control only knows its own flags, so the walk goes outward to the form: an enabled
    // button inside a hidden frame is not reached.
    for (const Control* up = c.container(); up; up = up->container())
        if (!up->visible() || !up->enabled())
            return false;
    return true;
}

}  // namespace

// The form's own properties as they were at the first load; the controls keep their own copies.
// save_design fills it by position, so the order of the members here must match the list there.
struct Form::Design {
    std::string caption, icon;
    Font font;
    BorderStyle border;
    bool control_box, min_button, max_button;
    int left, top, width, height;
    int pointer;
};

Form::Form(std::string name) : m_name(std::move(name)) { registry().push_back(this); }

// Delegating registers the form before its controls are created.
Form::Form(std::string name, std::span<const ControlSpec> table) : Form(std::move(name))
{
    create_controls(table);
}

Form::~Form()
{
    auto& forms = registry();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

// A copy, so a caller may create or destroy forms while looping over it without invalidating its
// iterators.
std::vector<Form*> Form::all_forms() { return registry(); }

void Form::create_controls(std::span<const ControlSpec> table)
{
    for (const ControlSpec& spec : table) {
        Control* container = nullptr;
        if (spec.container && *spec.container) {
            // A plain control of that name is preferred. Failing that, the loop below takes the
            // first member of a control array with the name, since a row cannot give its
            // container's index.
            container = find(spec.container);
            if (!container) {
                for (const auto& c : m_controls)
                    if (c->name() == spec.container) {
                        container = c.get();
                        break;
                    }
            }
            if (!container) {
                std::fprintf(stderr, "zuv: form %s: container %s of %s is not created yet\n", m_name.c_str(),
                             spec.container, spec.name);
                std::abort();
            }
        }
        auto control = make_control(*this, spec, container);
        // Counted before the control is added, so it does not count itself: the first child of a
        // container gets 0, the next 1.
        control->m_z = int(children(container).size());
        apply_spec(*control, spec);
        m_controls.push_back(std::move(control));
        // Grows in step with m_controls, so that row i always describes control i; reset_controls
        // pairs them by index.
        m_table.push_back(spec);
    }
}

// Used at creation and by reset_controls before the first load. Null strings in a row count as
// empty, since a std::string cannot be built from a null pointer.
void Form::apply_spec(Control& c, const ControlSpec& spec)
{
    c.set_bounds(spec.left, spec.top, spec.width, spec.height);
    c.store_caption(spec.caption ? spec.caption : "");
    c.set_font(spec.font);
    c.set_visible(spec.visible);
    c.set_enabled(spec.enabled);
    c.set_picture(spec.picture ? spec.picture : "");
    c.set_drag_icon(spec.drag_icon ? spec.drag_icon : "");
    c.set_fore_color(spec.fore);
    // A row without a background colour leaves the control's own setting alone.
    if (spec.back)
        c.set_back_color(*spec.back);
    c.set_alignment(spec.alignment);
    c.set_tab_index(spec.tab_index);
    c.set_tab_stop(spec.tab_stop);
    c.set_default(spec.is_default);
    c.set_cancel(spec.is_cancel);
}

Control* Form::find(const std::string& name, int index) const
{
    // Name and index must both match, so a member of a control array is not found with the default
    // index of -1.
    for (const auto& c : m_controls)
        if (c->index() == index && c->name() == name)
            return c.get();
    return nullptr;
}

std::vector<Control*> Form::array_members(const std::string& name) const
{
    std::vector<Control*> members;
    for (const auto& c : m_controls)
        if (c->index() >= 0 && c->name() == name)
            members.push_back(c.get());
    // The table may list the members in any order; members with an equal index would stay in table
    // order.
    std::stable_sort(members.begin(), members.end(),
                     [](const Control* a, const Control* b) { return a->index() < b->index(); });
    return members;
}

std::vector<Control*> Form::children(const Control* container) const
{
    std::vector<Control*> found;
    for (const auto& c : m_controls)
        if (c->container() == container)
            found.push_back(c.get());
    return found;
}

Control* Form::default_button() const
{
    // If several controls are marked, the first in table order wins.
    for (const auto& c : m_controls)
        if (c->is_default())
            return c.get();
    return nullptr;
}

Control* Form::cancel_button() const
{
    for (const auto& c : m_controls)
        if (c->is_cancel())
            return c.get();
    return nullptr;
}

void Form::set_caption(const std::string& c)
{
    if (c == m_caption)
        return;
    m_caption = c;
    notify_form(Property::Caption);
}

void Form::move(int left, int top) { set_bounds(left, top, m_width, m_height); }

void Form::set_size(int width, int height) { set_bounds(m_left, m_top, width, height); }

// Every move and size change ends here. Observers are told of either, but on_resize runs only when
// the size of a loaded form changes, so sizes set by a constructor do not run it.
void Form::set_bounds(int left, int top, int width, int height)
{
    bool resized = width != m_width || height != m_height;
    if (!resized && left == m_left && top == m_top)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    notify_form(Property::Geometry);
    if (resized && m_loaded) {
        // Set even without a handler, and before it runs, so that the first show does not run
        // on_resize a second time.
        m_resized_since_load = true;
        if (on_resize)
            run_handler(m_name, "Form", "Resize", on_resize);
    }
}

void Form::centre_on_screen()
{
    platform::Screen* screen = platform::services().screen;
    if (!screen)
        return;
    const platform::ScreenArea area = screen->available_area();
    const WindowSize fitted = fitted_window_size(m_width, m_height, area.width, area.height);
    if (fitted.width != m_width || fitted.height != m_height)
        set_size(fitted.width, fitted.height);
    // Uses the members again, not the fitted size, because on_resize may have run in set_size and
    // changed them. A 4800 wide window in a 12000 wide area starting at 0 gets left = 3600.
    move(area.left + (area.width - m_width) / 2, area.top + (area.height - m_height) / 2);
}

WindowSize fitted_window_size(int width, int height, int area_width, int area_height)
{
    // Also keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || area_width <= 0 || area_height <= 0)
        return {width, height};
    if (width <= area_width && height <= area_height)
        return {width, height};
    // The tighter direction decides: 8000 x 6000 in an area of 4000 x 4500 gives factors 0.5 and
    // 0.75, so 0.5 is used and the result is 4000 x 3000. The conversion to int drops fractions.
    const double k = std::min(double(area_width) / width, double(area_height) / height);
    return {std::min(area_width, int(width * k)), std::min(area_height, int(height * k))};
}

void Form::set_mouse_pointer(int pointer)
{
    bool differs = pointer != m_pointer;
    m_pointer = pointer;
    if (UiBackend* b = installed_backend())
        b->pointer_changed(*this, nullptr, pointer);
    // Observers hear only of a real change, while the backend above is told of each call.
    if (differs)
        notify_form(Property::Pointer);
}

void Form::load()
{
    if (m_loaded)
        return;
    // The first load records what the table and constructor set; later loads go back to it. This
    // comes before m_loaded is set, so restoring the size does not run on_resize.
    if (m_design_saved) {
        restore_design();
    } else {
        save_design();
        m_design_saved = true;
    }
    // Set before the handlers run, so an on_load that touches the form and so calls load() again
    // returns at once.
    m_loaded = true;
    m_resized_since_load = false;
    m_focused = nullptr;
    // The controls come before on_load, so its handler already finds the drive and file lists
    // filled.
    for (const auto& c : m_controls)
        c->form_loading();
    if (on_load)
        run_handler(m_name, "Form", "Load", on_load);
}

void Form::unload()
{
    // The second test stops an on_unload handler that calls unload() from starting over.
    if (!m_loaded || m_unloading)
        return;
    m_unloading = true;
    // A failing handler inside another one leaves through here: the form can unload later.
    struct Unloading {
        bool& flag;
        ~Unloading() { flag = false; }
    } unloading{m_unloading};
    if (on_unload)
        run_handler(m_name, "Form", "Unload", on_unload);
    hide();
    m_modal = false;
    m_loaded = false;
    m_focused = nullptr;
    // The drag source is shared by all forms, so it is cancelled only when it belongs to this one.
    if (Control* source = Control::drag_source(); source && &source->form() == this)
        source->drag_cancel();
}

void Form::show_first_time()
{
    // Skipped when a size change since the load, for example in on_load, has already run the
    // handler.
    if (!m_resized_since_load) {
        m_resized_since_load = true;
        if (on_resize)
            run_handler(m_name, "Form", "Resize", on_resize);
    }
    // A focus set earlier, such as by on_load, is kept.
    if (!m_focused)
        focus_first();
}

void Form::focus_first()
{
    Control* first = nullptr;
    for (const auto& c : m_controls) {
        if (!reached_by_tab(*c))
            continue;
        // The strict comparison leaves the earlier row in place when two controls share a
        // TabIndex.
        if (!first || c->tab_index() < first->tab_index())
            first = c.get();
    }
    if (first)
        first->set_focus();
}

void Form::focus_next(bool backward)
{
    // Positions in tab order: by TabIndex, then by the table.
    using Position = std::pair<int, std::size_t>;
    std::optional<Position> from;
    std::vector<std::pair<Position, Control*>> candidates;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        Control* c = m_controls[i].get();
        Position at{c->tab_index(), i};
        // Recorded before the reach test, so a focused control that has since been disabled or
        // hidden still marks where to continue from.
        if (c == m_focused)
            from = at;
        if (reached_by_tab(*c))
            candidates.emplace_back(at, c);
    }
    if (candidates.empty())
        return;
    // The row number makes every position unique, so the pointers never decide the order.
    std::sort(candidates.begin(), candidates.end());
    if (backward)
        std::reverse(candidates.begin(), candidates.end());
    // The wrap-around and the start without a focus. With TabIndex 0, 1, 2 and the focus on 2,
    // going forward finds nothing greater and lands on 0; going backward from 0 lands on 2, the
    // front of the reversed list.
    Control* target = candidates.front().second;
    if (from) {
        for (const auto& [at, c] : candidates)
            if (backward ? at < *from : at > *from) {
                target = c;
                break;
            }
    }
    target->set_focus();
}

void Form::show_modal()
{
    load();
    // An on_load handler may have unloaded the form again; then it is not shown.
    if (!m_loaded)
        return;
    m_modal = true;
    if (!m_visible) {
        m_visible = true;
        notify_form(Property::Visible);
    }
    // Has to come before run_modal, which returns only when the form is closed.
    show_first_time();
    {
        // Exists just for the modal run; the braces end it before show_modal goes on.
        NestedEventLoop own_dispatch;
        backend().run_modal(*this);
    }
    m_modal = false;
}

void Form::show()
{
    load();
    if (!m_loaded)
        return;
    // Showing a visible form again sends no second notification but still reaches the backend.
    if (!m_visible) {
        m_visible = true;
        notify_form(Property::Visible);
    }
    show_first_time();
    backend().show_form(*this);
}

void Form::hide()
{
    m_modal = false;
    if (!m_visible)
        return;
    // Cleared before anyone is told, so a nested hide() from an observer returns at the test
    // above.
    m_visible = false;
    notify_form(Property::Visible);
    if (UiBackend* b = installed_backend())
        b->hide_form(*this);
}

void Form::request_close()
{
    // Reset for each request, so a cancel_unload() from an earlier one does not keep the form open
    // now.
    m_unload_cancelled = false;
    // A failed QueryUnload leaves the form as it was: it may not have saved what it asks about.
    if (on_query_unload && !run_handler(m_name, "Form", "QueryUnload", on_query_unload))
        return;
    if (m_unload_cancelled)
        return;
    unload();
}

void Form::refresh()
{
    if (UiBackend* b = installed_backend())
        b->refresh(*this);
}

void Form::add_observer(FormObserver* o)
{
    // Adding an observer twice has no effect, so it is told of each change once.
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void Form::remove_observer(FormObserver* o)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void Form::notify_control(Control& c, Property p)
{
    // An observer may remove itself while it is told.
    std::vector<FormObserver*> observers = m_observers;
    for (FormObserver* o : observers)
        o->control_changed(c, p);
}

void Form::notify_form(Property p)
{
    // Copied as in notify_control: a change to m_observers during the round would invalidate the
    // loop.
    std::vector<FormObserver*> observers = m_observers;
    for (FormObserver* o : observers)
        o->form_changed(*this, p);
}

void Form::set_focused(Control* c)
{
    if (c == m_focused)
        return;
    // Only the control that gains the focus is reported; the one that loses it, or a change to
    // none, sends nothing from here.
    m_focused = c;
    if (c)
        notify_control(*c, Property::Focus);
}

void Form::reset_controls()
{
    // Restores values only: unlike load(), it calls neither form_loading nor on_load.
    if (m_design_saved) {
        restore_design();
        return;
    }
    // Covers the controls alone; the form's own caption, size and pointer stay as they are until a
    // design has been saved.
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        apply_spec(*m_controls[i], m_table[i]);
}

void Form::save_design()
{
    m_design = std::make_unique<Design>(Design{m_caption, m_icon, m_font, m_border, m_control_box,
                                               m_min_button, m_max_button, m_left, m_top, m_width, m_height,
                                               m_pointer});
    for (const auto& c : m_controls)
        c->save_design();
}

void Form::restore_design()
{
    // Needs an earlier save_design; both callers test m_design_saved first.
    const Design& d = *m_design;
    // The caption and bounds go through their setters, so observers are told if they differ; the
    // icon, font, border and buttons are assigned without notice.
    set_caption(d.caption);
    m_icon = d.icon;
    m_font = d.font;
    m_border = d.border;
    m_control_box = d.control_box;
    m_min_button = d.min_button;
    m_max_button = d.max_button;
    // When reset_controls calls this on a loaded form, a differing size runs on_resize.
    set_bounds(d.left, d.top, d.width, d.height);
    // Set here and not through set_mouse_pointer, so observers are told of a change but the
    // backend's pointer_changed is not called.
    if (m_pointer != d.pointer) {
        m_pointer = d.pointer;
        notify_form(Property::Pointer);
    }
    for (const auto& c : m_controls)
        c->restore_design();
}

}  // namespace zuv::ui
