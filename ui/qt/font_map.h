// The fonts the forms name, mapped to faces installed on a Linux desktop: the MS Japanese
// faces to the IPA faces, "System" and "MS Sans Serif" to a sans face, each with a
// Japanese fallback so that Japanese text always has glyphs.
#pragma once

#include <QFont>
#include <QStringList>

#include "ui/control.h"

namespace zuv::ui::qt {

// The installed families to try, best first, for a face name of the forms.
QStringList font_families(const std::string& face);
QFont qt_font(const Font& font);

}  // namespace zuv::ui::qt
