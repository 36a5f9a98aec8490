// The stored layout of the target-directory dialog Form3: the prompt, the "コピー先" label,
// the chosen directory's text box, the drive and directory lists, and the two buttons.
// Data only: the dialog's code creates its controls from this table and wires the handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kForm3Caption = "ZUV";
// Design size (outer, twips).
inline constexpr int kForm3DesignWidth = 4440;
inline constexpr int kForm3DesignHeight = 5175;

std::span<const zuv::ui::ControlSpec> form3_control_table();

}  // namespace zuv
