// Menu entries. A Menu with no container stands in the menu bar: a drop-down menu when
// other entries name it as their container, else a menu-bar command that acts when
// clicked. Entries inside a drop-down menu are items; the caption "-" makes a separator.
// "&" before a letter marks its access key ("&&" is a literal "&").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace zuv::ui {

class Menu : public Control {
public:
    Menu(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::Menu, std::move(name), index, container)
    {
    }

    Menu* parent_menu() const;         // nullptr in the menu bar
    std::vector<Menu*> items() const;  // the entries of a drop-down menu, in order
    bool in_menu_bar() const { return container() == nullptr; }
    bool is_drop_down() const { return !items().empty(); }
    bool is_separator() const { return caption() == "-"; }

    bool checked() const { return m_checked; }
    void set_checked(bool v);

    // The user chooses the entry: on_click runs when it and every menu above it are
    // enabled and visible and it is not a separator; returns whether it ran.
    bool user_choose();

    void save_design() override;
    void restore_design() override;

private:
    bool m_checked = false;
    bool m_design_checked = false;
};

// The access key of a caption: the character after a single "&", upper-cased (ASCII),
// or 0 when there is none.
char access_key(std::string_view caption);
// The caption as shown, without the access-key marks ("&&" becomes "&").
std::string strip_access_key(std::string_view caption);

}  // namespace zuv::ui
