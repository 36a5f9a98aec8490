// The toolbar's event routines. A slot's place is its DriveOfSlot entry; the drive a slot
// shows is the first two characters of it.
#include "app/toolbar_commands.h"

#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "forms/form1.h"
#include "launch/wildcard_dialog.h"
#include "listing/change_drive.h"
#include "platform/dos_fs.h"
#include "settings/settings_state.h"
#include "toolbar/drive_slots.h"
#include "voice/voice.h"

namespace zuv {

namespace {

std::string slot_place(int slot)
{
    // DriveOfSlot may hold fewer entries than there are slots, so a number outside it gives an
    // empty place, which go_to and slot_drop both ignore.
    const auto& places = drive_slots().DriveOfSlot;
    return slot >= 0 && slot < int(places.size()) ? places[std::size_t(slot)] : "";
}

// A slot without a drive (hidden by the arrangement) goes nowhere. A place that cannot
// be reached opens the wildcard dialog, so that the user can pick another.
void go_to(const std::string& place)
{
    if (place.empty() || ChangeDrive(place) != PlaceChange::Unreachable)
        return;
    play_clip(Clip::nyuryo);
    form4->show_modal();
}

}  // namespace

void slot_icon_click(int slot, char variant)
{
    // The ordinary icons of slots 3 to 8 show their current-drive mark at once.
    if (variant == 'A' && slot >= 3 && slot <= 8)
        form1->slot_icon(slot, 'C').set_visible(true);
    go_to(slot_place(slot));
}

void slot_mark_click(int slot)
{
    auto& list_attr = settings().ListAttr;
    list_attr = list_attr == kListAttrFilesOnly ? kListAttrSubdirectories : kListAttrFilesOnly;
    go_to(slot_place(slot));
}

// Cuts the place down to its drive: C:\DOS gives C: only. An empty place stays empty, as substr(0,
// 2) is valid on an empty string, and go_to then does nothing.
void slot_drive_click(int slot) { go_to(slot_place(slot).substr(0, 2)); }

void slot_drop(int slot)
{
    const std::string place = slot_place(slot);
    if (!place.empty())
        CopyFiles(place);
}

void Image31_Click()
{
    if (platform::dos().current_directory().size() > 3)
        (void)EnterDirectory("..");
    else
        play_clip_or_beep(Clip::dameyo);
}

void Image31_DblClick() { (void)EnterDirectory("\\"); }

void Trash_Action() { DeleteFiles(); }  // into the trash: DelFlag stays false

void Label11_Click() { form4->show_modal(); }

void wire_toolbar(Form1& f)
{
    for (int slot = 0; slot < kDriveSlots; ++slot) {
        for (char variant : {'A', 'B', 'C'}) {
            ui::Image& icon = f.slot_icon(slot, variant);
            icon.on_click = variant == 'C'
                                ? std::function<void()>([slot] { slot_mark_click(slot); })
                                : std::function<void()>([slot, variant] { slot_icon_click(slot, variant); });
            icon.on_drag_drop = [slot](ui::Control&, int, int) { slot_drop(slot); };
        }
        if (slot >= 3 && slot <= 8)
            f.slot_icon(slot, 'A').on_dbl_click = [slot] { slot_drive_click(slot); };
    }
    f.slot_label(9).on_drag_drop = [](ui::Control&, int, int) { slot_drop(9); };
    for (int slot : {5, 8}) {
        f.slot_label(slot).on_click = [slot] { slot_drive_click(slot); };
        f.slot_label(slot).on_dbl_click = [slot] { slot_drive_click(slot); };
    }
    f.Image31.on_click = Image31_Click;
    f.Image31.on_dbl_click = Image31_DblClick;
    f.Trash.on_click = Trash_Action;
    f.Trash.on_dbl_click = Trash_Action;
    f.Trash.on_drag_drop = [](ui::Control&, int, int) { Trash_Action(); };
    f.Label11.on_click = Label11_Click;
    f.Label11.on_dbl_click = Label11_Click;
}

}  // namespace zuv
