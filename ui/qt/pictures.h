// Pictures by asset name ("drive_a.png"): the program's own artwork, compiled into the
// program as Qt resources (assets/pictures/, resource prefix ":/pictures"), so no picture
// depends on a directory. Each is loaded once and kept; an unknown name gives a null
// pixmap, which draws nothing.
#pragma once

#include <QPixmap>
#include <string>

namespace zuv::ui::qt {

QPixmap picture(const std::string& asset);

// The resource path of an asset name: ":/pictures/" + name.
QString picture_resource(const std::string& asset);

}  // namespace zuv::ui::qt
