// The menu bar of a form, built from its Menu controls: drop-down menus with their items
// and separators, and menu-bar commands that act when clicked. Captions keep their "&"
// access keys, which Qt shows the same way.
#pragma once

#include <QAction>
#include <map>

#include "ui/form.h"
#include "ui/menu.h"

class QMenu;
class QMenuBar;

namespace zuv::ui::qt {

class MenuBarView {
public:
    // Fills `bar`; returns without adding anything when the form has no menus.
    MenuBarView(Form& form, QMenuBar* bar);
    bool empty() const { return m_actions.empty(); }
    // Follows a change of a menu control.
    void apply(Menu& menu, Property what);
    QAction* action(const Menu& menu) const;

private:
    void add_items(Menu& menu, QMenu* into);
    void track(Menu& menu, QAction* action);

    std::map<const Menu*, QAction*> m_actions;
};

}  // namespace zuv::ui::qt
