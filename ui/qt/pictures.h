// Pictures by asset name: files in the program's directory, loaded once and kept.
// A missing or unreadable asset gives a null pixmap, which draws nothing.
#pragma once

#include <QPixmap>
#include <string>

namespace zuv::ui::qt {

QPixmap picture(const std::string& asset);

}  // namespace zuv::ui::qt
