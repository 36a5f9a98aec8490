// The list box: entries, the highlighted entry, single and extended selection, and the
// user's clicks.
#include "ui/list_box.h"

#include <algorithm>

namespace zuv::ui {

namespace {

// Keeps the texts, one selection flag per text, the highlighted index and the anchor of
// shift-clicks in step. Inserting and removing touch both vectors at the same place and shift both
// indexes, then list_changed records the change and announces it. The user_ functions take input
// and ignore it while the box is disabled; the setters work regardless. Selection changes are
// announced before on_click runs, so its handler finds the new state. This constant gives list()
// something to refer to outside the list.
const std::string kNone;

}  // namespace

ListBox::ListBox(Form& form, std::string name, int index, Control* container)
    : Control(form, ControlKind::ListBox, std::move(name), index, container)
{
}

const std::string& ListBox::list(int i) const
{
    return (i >= 0 && i < list_count()) ? m_items[std::size_t(i)] : kNone;
}

void ListBox::add_item(const std::string& text) { add_item(text, list_count()); }

void ListBox::add_item(const std::string& text, int index)
{
    // In a list of three, index 99 appends at 3 and index -5 inserts at the front.
    index = std::clamp(index, 0, list_count());
    m_items.insert(m_items.begin() + index, text);
    m_selected.insert(m_selected.begin() + index, 0);
    // The highlight stays on its entry: at 2, an insertion at 1 or 2 moves it to 3, one at 3
    // leaves it. -1 is below every clamped index and stays.
    if (m_index >= index)
        ++m_index;
    if (m_anchor >= index)
        ++m_anchor;
    list_changed(ListChange::Inserted, index);
}

void ListBox::remove_item(int i)
{
    if (i < 0 || i >= list_count())
        return;
    m_items.erase(m_items.begin() + i);
    m_selected.erase(m_selected.begin() + i);
    // Removing the highlighted entry leaves none highlighted and runs no on_click; removing entry
    // 1 moves a highlight at 4 to 3.
    if (m_index == i)
        m_index = -1;
    else if (m_index > i)
        --m_index;
    if (m_anchor == i)
        m_anchor = -1;
    else if (m_anchor > i)
        --m_anchor;
    list_changed(ListChange::Removed, i);
}

void ListBox::clear()
{
    m_items.clear();
    m_selected.clear();
    m_index = -1;
    m_anchor = -1;
    list_changed(ListChange::Reset, 0);
}

void ListBox::list_changed(ListChange::Kind kind, int index)
{
    // Set before the announcement, because observers read last_change() while they are being told.
    m_last_change = {kind, index};
    changed(Property::List);
}

void ListBox::set_list_index(int i)
{
    // An empty list has the upper bound -1, so every value becomes -1.
    i = std::clamp(i, -1, list_count() - 1);
    // No change means no on_click, so a handler that sets the same index again does not call
    // itself.
    if (i == m_index)
        return;
    m_index = i;
    // In extended mode only the highlight moves; the selection flags stay as they are.
    if (m_multi == MultiSelect::None) {
        std::fill(m_selected.begin(), m_selected.end(), 0);
        if (i >= 0)
            m_selected[std::size_t(i)] = 1;
    }
    changed(Property::Selection);
    fire_click();
}

bool ListBox::selected(int i) const { return i >= 0 && i < list_count() && m_selected[std::size_t(i)]; }

void ListBox::set_selected(int i, bool on)
{
    if (i < 0 || i >= list_count())
        return;
    if (m_multi == MultiSelect::None) {
        // Single mode deselects only through the highlight: turning off an entry that is not
        // highlighted does nothing.
        if (on)
            set_list_index(i);
        else if (i == m_index)
            set_list_index(-1);
        return;
    }
    if (bool(m_selected[std::size_t(i)]) == on)
        return;
    m_selected[std::size_t(i)] = on;
    changed(Property::Selection);
}

// Counts flags equal to 1, so a flag must hold nothing but 0 or 1.
int ListBox::selected_count() const { return int(std::count(m_selected.begin(), m_selected.end(), 1)); }

std::vector<int> ListBox::selected_indexes() const
{
    std::vector<int> found;
    for (int i = 0; i < list_count(); ++i)
        if (m_selected[std::size_t(i)])
            found.push_back(i);
    return found;
}

void ListBox::user_click(int i, int shift)
{
    if (!enabled() || i < 0 || i >= list_count())
        return;
    if (m_multi == MultiSelect::Extended) {
        constexpr int kCtrl = 2;
        // The anchor stays put while shift extends: with anchor 2, a click on 5 selects 2 to 5 and
        // then one on 1 selects 1 to 2. Without an anchor the click counts as a ctrl or plain
        // click, which sets one.
        if ((shift & kShiftMask) && m_anchor >= 0) {
            std::fill(m_selected.begin(), m_selected.end(), 0);
            for (int k = std::min(m_anchor, i); k <= std::max(m_anchor, i); ++k)
                m_selected[std::size_t(k)] = 1;
        } else if (shift & kCtrl) {
            m_selected[std::size_t(i)] ^= 1;
            m_anchor = i;
        } else {
            std::fill(m_selected.begin(), m_selected.end(), 0);
            m_selected[std::size_t(i)] = 1;
            m_anchor = i;
        }
    } else {
        // Unlike set_list_index, a click on the entry already highlighted still runs on_click.
        std::fill(m_selected.begin(), m_selected.end(), 0);
        m_selected[std::size_t(i)] = 1;
    }
    m_index = i;
    changed(Property::Selection);
    fire_click();
}

void ListBox::user_dbl_click(int i)
{
    if (!enabled() || i < 0 || i >= list_count())
        return;
    if (i != m_index || !selected(i) || selected_count() != 1)
        user_click(i);
    fire_dbl_click();
}

void ListBox::save_design()
{
    Control::save_design();
    m_design_items = m_items;
}

void ListBox::restore_design()
{
    Control::restore_design();
    m_items = m_design_items;
    // Only the texts are part of the design; the flags are sized anew to match them, with nothing
    // selected.
    m_selected.assign(m_items.size(), 0);
    m_index = -1;
    m_anchor = -1;
    list_changed(ListChange::Reset, 0);
}

}  // namespace zuv::ui
