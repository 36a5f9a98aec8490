// Rendering a form window into a PNG file.
#include "ui/qt/form_png.h"

#include <QPixmap>
#include <QSaveFile>

#include "ui/qt/form_window.h"

namespace zuv::ui::qt {

bool save_form_png(FormWindow& window, const QString& path)
{
    QPixmap shot = window.grab();
    if (shot.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!shot.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace zuv::ui::qt
