// The stored layout of the comment dialog Form2: the file's name, OK and キャンセル, and
// the comment box. Data only: comments/form2.cpp creates the dialog from it and wires the
// handlers.
#pragma once

#include <span>

#include "ui/form.h"

namespace zuv {

inline constexpr const char* kForm2Caption = "ファイルのコメント入力";
// Design size (outer, twips); the load step places the window.
inline constexpr int kForm2DesignWidth = 8865;
inline constexpr int kForm2DesignHeight = 1785;

std::span<const zuv::ui::ControlSpec> form2_control_table();

}  // namespace zuv
