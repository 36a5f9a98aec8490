// The stored layout of the search window Form7: the eight drive boxes, the delete and copy
// buttons, the pattern box in its frame, the result list and the search, jump and close
// buttons. Data only: search/form7.cpp creates the controls from this table and wires
// the handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kForm7Caption = "HUNT";
// Design size (outer, twips).
inline constexpr int kForm7DesignWidth = 8400;
inline constexpr int kForm7DesignHeight = 3885;
inline constexpr int kForm7DriveBoxes = 8;

std::span<const zuv::ui::ControlSpec> form7_control_table();

}  // namespace zuv
