// The drive list over the process's DOS file system (platform::dos()): one entry per
// drive of the drive map, in letter order, "c:" followed by " [LABEL]" when the drive
// has a label. It shows the current drive when its form loads.
//
// A form reverts a failed drive change in its on_change handler without running it
// again, with set_drive_silently:
//     DrvList.on_change = [this] {
//         if (!dirList.set_path(DrvList.drive())) DrvList.set_drive_silently(dirList.path());
//     };
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "ui/control.h"

namespace zuv::ui {

class DriveListBox : public Control {
public:
    DriveListBox(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::DriveListBox, std::move(name), index, container)
    {
    }

    // The entry of the chosen drive ("c:" or "c: [LABEL]"); "" before the form loads.
    const std::string& drive() const;
    char drive_letter() const;  // 'C'; 0 when none is chosen
    // Chooses the drive named by the first letter of `text` ("d", "D:", "d:\work"): when
    // it differs from the chosen one, on_change runs. A letter without an entry fails
    // with 68 and changes nothing.
    platform::Status set_drive(std::string_view text);
    // The same without on_change, for a handler that puts the old drive back.
    platform::Status set_drive_silently(std::string_view text);

    int list_count() const { return int(m_entries.size()); }
    const std::string& list(int i) const;  // "" outside the list
    int list_index() const { return m_index; }
    // Re-reads the entries from the drive map; keeps the chosen drive when it is still there.
    void refresh_entries();

    // The user picks entry i: as set_drive with that entry.
    void user_select(int i);

    void form_loading() override;

private:
    platform::Status choose(std::string_view text, bool fire);

    std::vector<std::string> m_entries;
    int m_index = -1;
};

}  // namespace zuv::ui
