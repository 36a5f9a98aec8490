// Asset pixmaps from the program's compiled-in resources, cached by name.
#include "ui/qt/pictures.h"

#include <QHash>

namespace zuv::ui::qt {

QString picture_resource(const std::string& asset) {
    return QStringLiteral(":/pictures/") + QString::fromStdString(asset);
}

QPixmap picture(const std::string& asset) {
    static QHash<QString, QPixmap> cache;
    if (asset.empty()) return {};
    const QString name = QString::fromStdString(asset);
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    QPixmap p(picture_resource(asset));
    cache.insert(name, p);
    return p;
}

}  // namespace zuv::ui::qt
