// The stored layout of the wait window shown while the LHA library packs or unpacks: one
// line of text and the timer that looks whether the library call has returned. Data only.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kArchiveWaitCaption = "処理中";
inline constexpr int kArchiveWaitDesignWidth = 4800;
inline constexpr int kArchiveWaitDesignHeight = 1320;
// How often the timer looks, milliseconds.
inline constexpr int kArchiveWaitPollInterval = 50;

std::span<const ui::ControlSpec> archive_wait_control_table();

}  // namespace zuv
