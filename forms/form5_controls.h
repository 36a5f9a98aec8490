// The stored layout of the options dialog Form5: the program browser (drive, directory and
// file lists), the two switches, the three program boxes with their small buttons, the
// search drives and the two buttons. Data only: the dialog's code creates its controls from
// this table and wires the handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kForm5Caption = "オプション登録";
// Design size (outer, twips).
inline constexpr int kForm5DesignWidth = 7500;
inline constexpr int kForm5DesignHeight = 4680;
// The file list's pattern: the programs of the browsed directory.
inline constexpr const char* kForm5ProgramPattern = "*.exe;*.com";

std::span<const zuv::ui::ControlSpec> form5_control_table();

}  // namespace zuv
