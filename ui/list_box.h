// The list box: a list of texts with a highlighted entry (list_index) and, in extended
// mode, any number of selected entries. Observers learn of each change through
// Property::List (with last_change() telling what happened, so a view of thousands of
// entries appends instead of rebuilding) and Property::Selection.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace zuv::ui {

enum class MultiSelect { None, Extended };

// What the last Property::List change did.
struct ListChange {
    enum Kind { Reset, Inserted, Removed } kind = Reset;
    int index = 0;  // the entry inserted or removed
};

class ListBox : public Control {
public:
    ListBox(Form& form, std::string name, int index, Control* container);

    MultiSelect multi_select() const { return m_multi; }
    void set_multi_select(MultiSelect m) { m_multi = m; }

    int list_count() const { return int(m_items.size()); }
    const std::string& list(int i) const;    // "" outside the list
    void add_item(const std::string& text);  // at the end
    void add_item(const std::string& text, int index);
    void remove_item(int i);  // out of range does nothing
    void clear();

    // The highlighted entry, -1 for none. Setting it runs on_click, as ListIndex does; in
    // single mode the highlighted entry is the selection.
    int list_index() const { return m_index; }
    void set_list_index(int i);

    bool selected(int i) const;
    void set_selected(int i, bool on);  // single mode: on makes i the list index
    int selected_count() const;
    std::vector<int> selected_indexes() const;  // ascending

    const ListChange& last_change() const { return m_last_change; }

    // The user clicks entry i (with kShiftMask extending from the anchor in extended
    // mode, kCtrlMask 2 toggling): the highlight and selection move, then on_click runs.
    void user_click(int i, int shift = 0);
    // A double-click on entry i: the click of its first press (user_click(i)) unless i is
    // already the only selected entry, as after the renderer's press; then on_dbl_click.
    void user_dbl_click(int i);

    void save_design() override;
    void restore_design() override;

private:
    void list_changed(ListChange::Kind kind, int index);

    MultiSelect m_multi = MultiSelect::None;
    std::vector<std::string> m_items;
    std::vector<char> m_selected;
    int m_index = -1;
    int m_anchor = -1;
    ListChange m_last_change;
    std::vector<std::string> m_design_items;
};

}  // namespace zuv::ui
