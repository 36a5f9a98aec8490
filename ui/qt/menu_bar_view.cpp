// Menu controls as QMenuBar entries; choosing one goes through Menu::user_choose.
#include "ui/qt/menu_bar_view.h"

#include <QMenu>
#include <QMenuBar>

namespace zuv::ui::qt {

namespace {

// Builds the menu bar once from the form's Menu controls and then keeps the entries in step with
// them. The constructor picks the controls that sit in the bar, and add_items descends through
// nested drop-downs. Track files each entry's action under its control's address, where apply
// finds it when a property changes. A user's choice goes the other way, from the triggered signal
// to user_choose. The map and the connections hold plain addresses, so the controls must outlive
// their use.
QString caption_of(const Menu& m) { return QString::fromStdString(m.caption()); }

}  // namespace

MenuBarView::MenuBarView(Form& form, QMenuBar* bar)
{
    for (const auto& c : form.controls()) {
        if (c->kind() != ControlKind::Menu)
            continue;
        auto& menu = static_cast<Menu&>(*c);
        if (!menu.in_menu_bar())
            continue;
        if (menu.is_drop_down()) {
            QMenu* drop = bar->addMenu(caption_of(menu));
            // A drop-down is tracked by its menu's own action, so hiding or disabling that acts on
            // the whole menu.
            track(menu, drop->menuAction());
            add_items(menu, drop);
        } else {
            QAction* a = bar->addAction(caption_of(menu));
            QObject::connect(a, &QAction::triggered, a, [&menu] { menu.user_choose(); });
            track(menu, a);
        }
    }
}

void MenuBarView::add_items(Menu& menu, QMenu* into)
{
    for (Menu* item : menu.items()) {
        if (item->is_separator()) {
            track(*item, into->addSeparator());
        } else if (item->is_drop_down()) {
            QMenu* sub = into->addMenu(caption_of(*item));
            track(*item, sub->menuAction());
            add_items(*item, sub);
        } else {
            QAction* a = into->addAction(caption_of(*item));
            QObject::connect(a, &QAction::triggered, a, [item] { item->user_choose(); });
            track(*item, a);
        }
    }
}

void MenuBarView::track(Menu& menu, QAction* action)
{
    m_actions[&menu] = action;
    // The caption was set when the action was made; these three still have to be copied.
    for (Property p : {Property::Visible, Property::Enabled, Property::Value})
        apply(menu, p);
}

QAction* MenuBarView::action(const Menu& menu) const
{
    auto it = m_actions.find(&menu);
    return it == m_actions.end() ? nullptr : it->second;
}

void MenuBarView::apply(Menu& menu, Property what)
{
    QAction* a = action(menu);
    if (!a)
        return;
    switch (what) {
    case Property::Caption:
        if (!menu.is_separator())
            a->setText(caption_of(menu));
        break;
    case Property::Visible: a->setVisible(menu.visible()); break;
    case Property::Enabled: a->setEnabled(menu.enabled()); break;
    case Property::Value:
        // An item becomes checkable with its first check mark and stays so; until then it looks
        // like a plain command.
        a->setCheckable(menu.checked() || a->isCheckable());
        a->setChecked(menu.checked());
        break;
    default: break;
    }
}

}  // namespace zuv::ui::qt
