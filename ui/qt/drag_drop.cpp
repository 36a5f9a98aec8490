// QDrag for the model's drags; drops delivered after the drag, from the event loop.
#include "ui/qt/drag_drop.h"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/handler_guard.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"

namespace zuv::ui::qt {

namespace {

// A type of our own, so that dragged text or files from elsewhere are not taken for a control.
const QString kMime = QStringLiteral("application/x-zuv-control");

struct PendingDrop {
    Control* target = nullptr;
    Control* source = nullptr;
    int x = 0, y = 0;
};

// True while QDrag::exec runs; it tells drop_on to leave its drop in g_drop, and keeps a second
// drag from starting meanwhile.
bool g_in_drag = false;
PendingDrop g_drop;

// The control a drag's data names, when it is one of `form`'s controls.
Control* source_of(const QMimeData* data, const Form& form)
{
    if (!data || !data->hasFormat(kMime))
        return nullptr;
    auto id = data->data(kMime).toULongLong();
    for (const auto& c : form.controls())
        if (reinterpret_cast<quintptr>(c.get()) == id)
            return c.get();
    return nullptr;
}

void deliver(PendingDrop d)
{
    if (d.target && d.source)
        d.target->fire_drag_drop(*d.source, d.x, d.y);
}

}  // namespace

QMimeData* drag_data(const Control& source)
{
    auto* data = new QMimeData;
    data->setData(kMime, QByteArray::number(qulonglong(reinterpret_cast<quintptr>(&source))));
    return data;
}

void start_drag_soon(Control& source, QWidget* widget)
{
    QPointer<QWidget> from(widget);
    Control* src = &source;
    QTimer::singleShot(0, widget, [from, src] {
        if (!from || !src->dragging() || g_in_drag)
            return;
        auto* drag = new QDrag(from.data());
        drag->setMimeData(drag_data(*src));
        QPixmap icon = picture(src->drag_icon());
        if (!icon.isNull()) {
            drag->setPixmap(icon);
            drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
        }
        g_in_drag = true;
        g_drop = {};
        {
            // The drag runs an event loop of its own: what happens meanwhile (a timer's
            // tick) knows that a drag waits for its drop.
            NestedEventLoop own_dispatch;
            drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
        }
        g_in_drag = false;
        PendingDrop d = g_drop;
        g_drop = {};
        if (d.target)
            deliver(d);
        else if (src->dragging())
            src->drag_cancel();
    });
}

bool accepts_drag(const QMimeData* data, const Control& target)
{
    return source_of(data, target.form()) != nullptr;
}

void drop_on(Control& target, const QMimeData* data, QPoint pos)
{
    Control* source = source_of(data, target.form());
    if (!source)
        return;
    PendingDrop d{&target, source, px_to_twips_x(pos.x()), px_to_twips_y(pos.y())};
    if (g_in_drag) {
        g_drop = d;
        return;
    }
    // A drop that no drag of ours started (delivered by the platform directly).
    QTimer::singleShot(0, [d] { deliver(d); });
}

}  // namespace zuv::ui::qt
