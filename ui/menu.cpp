// Menu entries: the tree of drop-down menus, the check mark, choosing an entry, and the
// access keys of captions.
#include "ui/menu.h"

#include "ui/form.h"

namespace zuv::ui {

// Menus form a tree through their containers: parent_menu climbs one level, items filters the
// form's children for the level below, and user_choose checks the whole chain upwards before it
// runs on_click. The two caption functions read "&" marks in pairs from left to right.
Menu* Menu::parent_menu() const { return dynamic_cast<Menu*>(container()); }

std::vector<Menu*> Menu::items() const
{
    std::vector<Menu*> found;
    for (Control* c : form().children(this))
        if (auto* m = dynamic_cast<Menu*>(c))
            found.push_back(m);
    return found;
}

void Menu::set_checked(bool v)
{
    if (v == m_checked)
        return;
    m_checked = v;
    changed(Property::Value);
}

bool Menu::user_choose()
{
    if (is_separator())
        return false;
    // Starts at the entry itself; one disabled or hidden menu above it blocks everything beneath.
    for (const Menu* m = this; m; m = m->parent_menu())
        if (!m->enabled() || !m->visible())
            return false;
    fire_click();
    return true;
}

void Menu::save_design()
{
    Control::save_design();
    m_design_checked = m_checked;
}

void Menu::restore_design()
{
    Control::restore_design();
    set_checked(m_design_checked);
}

char access_key(std::string_view caption)
{
    // Stops one short of the end, so a trailing "&" marks nothing. "Save && &Quit" skips the pair
    // and gives 'Q'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        char next = caption[i + 1];
        if (next == '&') {
            ++i;
            continue;
        }
        return (next >= 'a' && next <= 'z') ? char(next - 'a' + 'A') : next;
    }
    return 0;
}

std::string strip_access_key(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The character after a mark is added unseen, so the second "&" of "&&" survives; a lone
        // one at the end is dropped.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        shown += caption[i];
    }
    return shown;
}

}  // namespace zuv::ui
