// Setting up the drive slots once at start-up, and marking the current drive after every
// listing.
#include "toolbar/toolbar.h"

#include <cctype>

#include "forms/form1.h"
#include "forms/window_sizing.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "toolbar/drive_slots.h"

namespace zuv {

namespace {

constexpr ui::Color kWindowText{0, 0, 0};
constexpr ui::Color kRed{255, 0, 0};
constexpr int kDriveTypeSlots = 31;

}  // namespace

// The slots take the drives in the order of the drive map, as the drive lists show them:
// "c:" for drive C, its label the letter.
void fill_drive_slots(Form1& f)
{
    auto& s = drive_slots();
    const auto& drives = platform::dos().drive_map().drives();
    s.DriveOfSlot.assign(kDriveSlots, "");
    for (int i = 0; i < kDriveSlots; ++i) {
        const char letter = i < int(drives.size()) ? drives[std::size_t(i)].letter : 0;
        const std::string entry = letter ? std::string{char(std::tolower(static_cast<unsigned char>(letter))),
                                                       ':'}
                                         : "";
        s.DriveOfSlot[i] = entry;
        f.slot_label(i).set_caption(entry.substr(0, 1));
    }
}

void set_up_toolbar(Form1& f)
{
    auto& s = drive_slots();
    const int n = int(platform::dos().drive_map().drives().size());

    // The arrangement for n drives: unused slots hide, trash and path move right.
    // The eleventh slot, stored hidden and in a font of its own, shows like the others.
    for (int k = 1; k < kDriveSlots; ++k) {
        f.slot_icon(k, 'A').set_visible(k < n);
        f.slot_label(k).set_visible(k < n);
    }
    f.slot_label(kDriveSlots - 1).set_font(f.slot_label(0).font());
    f.slot_label(kDriveSlots - 1).set_width(f.slot_label(0).width());
    f.Trash.set_left(trash_left(n));
    f.Label11.set_left(path_display_left(n));

    // Drive types: every existing drive takes the next slot in drive order.
    s.DriveType.assign(kDriveTypeSlots, 0);
    const auto& map = platform::dos().drive_map();
    int slot = 0;
    for (int drive = 0; drive < 26; ++drive) {
        const int type = map.drive_type(drive);
        if (type <= 1)
            continue;
        if (slot < kDriveTypeSlots)
            s.DriveType[slot] = type;
        ++slot;
    }

    const std::string removable_current = f.image(4).drag_icon();
    const std::string remote = f.image(5).drag_icon();
    const std::string remote_current = f.image(6).drag_icon();
    for (int i = 0; i < kDriveSlots; ++i) {
        if (s.DriveType[i] == platform::kDriveRemovable) {
            f.slot_icon(i, 'B').set_visible(true);
            f.slot_icon(i, 'C').set_picture(removable_current);
        } else if (s.DriveType[i] == platform::kDriveRemote) {
            f.slot_icon(i, 'B').set_picture(remote);
            f.slot_icon(i, 'B').set_visible(true);
            f.slot_icon(i, 'C').set_picture(remote_current);
        }
    }
}

void MarkCurrentDrive(Form1& f)
{
    auto& s = drive_slots();
    const std::string current = platform::dos().current_directory();
    for (int i = 0; i < kDriveSlots; ++i) {
        f.slot_icon(i, 'C').set_visible(false);
        f.slot_label(i).set_fore_color(kWindowText);
    }
    for (int i = 0; i < kDriveSlots; ++i) {
        const std::string letter = platform::ascii_upper(f.slot_label(i).caption());
        if (!letter.empty() && letter == current.substr(0, 1)) {
            f.slot_icon(i, 'C').set_visible(true);
            f.slot_label(i).set_fore_color(kRed);
            if (i < int(s.DriveOfSlot.size()))
                s.DriveOfSlot[i] = current;
        }
    }
}

}  // namespace zuv
