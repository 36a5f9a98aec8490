// Asset pixmaps resolved in the program's directory, cached by name.
#include "ui/qt/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace zuv::ui::qt {

QPixmap picture(const std::string& asset) {
    static QHash<QString, QPixmap> cache;
    if (asset.empty()) return {};
    const QString name = QString::fromStdString(asset);
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    QPixmap p(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    cache.insert(name, p);
    return p;
}

}  // namespace zuv::ui::qt
