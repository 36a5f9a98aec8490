// The stored layout of the About box: a title line, the version line, a rule, two fixed
// lines, the OK button, the two pictures of the animation and its timer. Data only: the
// box's code creates its controls from this table and wires the handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kAboutCaption = "このプログラムについて";
// Design size (outer, twips).
inline constexpr int kAboutDesignWidth = 5325;
inline constexpr int kAboutDesignHeight = 3075;
// The animation: the first picture for the stored interval, then the second for the short
// one and the first for the long one, in turn.
inline constexpr int kAboutFirstInterval = 2000;
inline constexpr int kAboutFlashInterval = 300;
inline constexpr int kAboutPauseInterval = 1500;
// Where both pictures lie, one over the other, once the box has loaded.
inline constexpr int kAboutPictureLeft = 1000;
inline constexpr int kAboutPictureTop = 900;

std::span<const zuv::ui::ControlSpec> about_control_table();

}  // namespace zuv
