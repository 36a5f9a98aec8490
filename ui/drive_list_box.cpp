// The drive list: its entries from the drive map, and the chosen drive with the change
// event (or without it, for a revert).
#include "ui/drive_list_box.h"

#include "platform/dos_fs.h"

namespace zuv::ui {

namespace {

// Lasts as long as the program because list() returns a reference, which could not point to a
// local empty string.
const std::string kNone;

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

const std::string& DriveListBox::drive() const { return list(m_index); }

char DriveListBox::drive_letter() const
{
    // Entries store the letter in lower case as their first character, so it is raised here.
    return m_index >= 0 ? upper(m_entries[std::size_t(m_index)][0]) : 0;
}

const std::string& DriveListBox::list(int i) const
{
    return (i >= 0 && i < list_count()) ? m_entries[std::size_t(i)] : kNone;
}

void DriveListBox::refresh_entries()
{
    // The choice is remembered by letter, not by index or text, because a new drive shifts the
    // indexes and a new label changes the text.
    char chosen = drive_letter();
    m_entries.clear();
    m_index = -1;
    for (const platform::Drive& d : platform::dos().drive_map().drives()) {
        std::string entry{lower(d.letter), ':'};
        if (!d.label.empty())
            entry += " [" + d.label + "]";
        // Taken before the push_back, so the count is the index this entry is about to get: 2 when
        // "a:" and "c:" are already in.
        if (upper(d.letter) == chosen)
            m_index = list_count();
        m_entries.push_back(std::move(entry));
    }
    changed(Property::List);
}

platform::Status DriveListBox::set_drive(std::string_view text) { return choose(text, true); }

platform::Status DriveListBox::set_drive_silently(std::string_view text) { return choose(text, false); }

platform::Status DriveListBox::choose(std::string_view text, bool fire)
{
    char letter = text.empty() ? 0 : upper(text[0]);
    if (letter < 'A' || letter > 'Z')
        return platform::Status::failure(platform::kInvalidCall);
    // Lets a drive be chosen before the form has loaded and filled the list.
    if (m_entries.empty())
        refresh_entries();
    for (int i = 0; i < list_count(); ++i) {
        if (upper(m_entries[std::size_t(i)][0]) != letter)
            continue;
        // Choosing the drive already shown succeeds without an event.
        if (i == m_index)
            return {};
        // Stored before the event, so that a handler reading drive() gets the new entry.
        m_index = i;
        changed(Property::Selection);
        if (fire)
            fire_change();
        return {};
    }
    return platform::Status::failure(platform::kDeviceUnavailable);
}

void DriveListBox::user_select(int i)
{
    if (enabled() && i >= 0 && i < list_count())
        (void)set_drive(m_entries[std::size_t(i)]);
}

void DriveListBox::form_loading()
{
    // With no drive chosen, the silent choice below does not stop at its same-drive test and
    // reports the selection.
    m_index = -1;
    refresh_entries();
    (void)set_drive_silently(std::string(1, platform::dos().current_drive()));
}

}  // namespace zuv::ui
