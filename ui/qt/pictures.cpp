// Asset pixmaps resolved in the program's directory, cached by name once loaded.
#include "ui/qt/pictures.h"

#include <QDir>
#include <QHash>

#include "platform/app_dir.h"

namespace zuv::ui::qt {

QPixmap picture(const std::string& asset) {
    static QHash<QString, QPixmap> cache;
    if (asset.empty()) return {};
    const QString name = QString::fromStdString(asset);
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    QPixmap p(QDir(QString::fromStdString(platform::app_dir_host())).filePath(name));
    // A missing file is looked for again next time: it draws nothing meanwhile.
    if (!p.isNull()) cache.insert(name, p);
    return p;
}

}  // namespace zuv::ui::qt
