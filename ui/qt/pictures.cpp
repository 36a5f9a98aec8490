// Asset pixmaps from the program's compiled-in resources, cached by name, and their copies
// scaled for the DPI, the device pixel ratio and the room they are drawn in.
#include "ui/qt/pictures.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace zuv::ui::qt {

// Loads artwork from the built-in resources and makes the scaled copies for drawing. fitted_size
// works in device-independent pixels, the unit picture_at takes; picture_at converts to device
// pixels and scales the pixmap it gets from picture. Both caches last as long as the program and
// have no lock, so calls belong on the GUI thread.
QString picture_resource(const std::string& asset)
{
    return QStringLiteral(":/pictures/") + QString::fromStdString(asset);
}

QPixmap picture(const std::string& asset)
{
    static QHash<QString, QPixmap> cache;
    if (asset.empty())
        return {};
    const QString name = QString::fromStdString(asset);
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    QPixmap p(picture_resource(asset));
    // A null pixmap is kept too, so an unknown name is looked up only once.
    cache.insert(name, p);
    return p;
}

QSize fitted_size(QSize natural, QSize room, double dpi)
{
    if (natural.isEmpty() || room.isEmpty())
        return {};
    double scale = dpi / 96.0;
    // A 32 x 32 picture at 144 dpi wants 1.5, but a room of 40 x 100 allows 1.25, giving 40 x 40.
    scale = std::min(
        {scale, double(room.width()) / natural.width(), double(room.height()) / natural.height()});
    return QSize(std::max(1, int(std::floor(natural.width() * scale + 1e-9))),
                 std::max(1, int(std::floor(natural.height() * scale + 1e-9))));
}

QPixmap picture_at(const std::string& asset, QSize size, double dpr)
{
    const QPixmap natural = picture(asset);
    if (natural.isNull() || size.isEmpty())
        return {};
    const QSize device(int(std::lround(size.width() * dpr)), int(std::lround(size.height() * dpr)));
    if (device == natural.size() && dpr == 1.0)
        return natural;
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3")
                            .arg(QString::fromStdString(asset))
                            .arg(device.width())
                            .arg(device.height());
    auto it = cache.constFind(key);
    // The key leaves out the ratio: size 20 at 2.0 and size 40 at 1.0 share one entry. A copy made
    // for another ratio would be drawn at the wrong size, so it is replaced.
    if (it != cache.constEnd() && it->devicePixelRatio() == dpr)
        return *it;
    // A whole-number enlargement repeats the artwork's pixels; anything else is smoothed.
    const bool whole = device.width() % natural.width() == 0 && device.height() % natural.height() == 0;
    QPixmap scaled = natural.scaled(device, Qt::IgnoreAspectRatio,
                                    whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    cache.insert(key, scaled);
    return scaled;
}

}  // namespace zuv::ui::qt
