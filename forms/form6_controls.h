// The stored layout of the file-name dialog Form6: the prompt, the new name's text box and
// the buttons "ﾘﾈｰﾑ", "ｺﾋﾟｰ" and "ｷｬﾝｾﾙ". Data only: the dialog's code creates its controls
// from this table and wires the handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kForm6Caption = "ファイル名の変更";
// Design size (outer, twips).
inline constexpr int kForm6DesignWidth = 4050;
inline constexpr int kForm6DesignHeight = 2385;
// The new name holds at most this many characters.
inline constexpr int kForm6NameLength = 12;

std::span<const zuv::ui::ControlSpec> form6_control_table();

}  // namespace zuv
