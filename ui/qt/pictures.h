// Pictures by asset name ("drive_a.png"): the program's own artwork, compiled into the
// program as Qt resources (assets/pictures/, resource prefix ":/pictures"), so no picture
// depends on a directory. Each is loaded once and kept; an unknown name gives a null
// pixmap, which draws nothing.
//
// A picture is drawn at its natural size scaled by the screen's DPI (96 dpi is 1:1), and
// never larger than the room it has: a picture that would be cut off is drawn smaller,
// whole. Scaled copies are made at the device pixel ratio, so they stay sharp on HiDPI
// screens; whole-number enlargements keep the pixels of the artwork.
#pragma once

#include <QPixmap>
#include <QRect>
#include <string>

namespace zuv::ui::qt {

QPixmap picture(const std::string& asset);

// The resource path of an asset name: ":/pictures/" + name.
QString picture_resource(const std::string& asset);

// The size (device-independent pixels) a picture of `natural` pixels is drawn at in room
// of `room`: natural x DPI / 96, shrunk to fit, aspect kept.
QSize fitted_size(QSize natural, QSize room, double dpi);

// The asset drawn at `size` device-independent pixels for a device pixel ratio of `dpr`;
// cached. Null for an unknown asset.
QPixmap picture_at(const std::string& asset, QSize size, double dpr);

}  // namespace zuv::ui::qt
