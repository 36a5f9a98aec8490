// The main window's object and the lookups of its numbered controls.
#include "forms/form1.h"

#include <string>

namespace zuv {

ui::FormRef<Form1> form1;

ui::Image& Form1::image(int number) const { return control<ui::Image>("Image" + std::to_string(number)); }

ui::Image& Form1::slot_icon(int slot, char variant) const
{
    const int base = variant == 'A' ? 1 : variant == 'B' ? 11 : 21;
    if (slot < 10)
        return image(base + slot);
    return image(variant == 'A' ? 32 : variant == 'B' ? 33 : 34);
}

ui::Label& Form1::slot_label(int slot) const
{
    return control<ui::Label>(slot < 10 ? "Label" + std::to_string(slot + 1) : "Label12");
}

}  // namespace zuv
