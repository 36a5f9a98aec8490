// The stored layout of the wildcard dialog Form4: file list, subdirectory switch, pattern
// box, drive and directory lists, and the two buttons. Data only: the dialog's code creates
// its controls from this table and wires the handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kForm4Caption = "ワイルドカード設定";
// Design size (outer, twips).
inline constexpr int kForm4DesignWidth = 5775;
inline constexpr int kForm4DesignHeight = 4260;

std::span<const zuv::ui::ControlSpec> form4_control_table();

}  // namespace zuv
