// Drag and drop between the controls of one form. A drag the model begins
// (Control::drag_begin) becomes a QDrag that shows the source's drag icon; a drop on a
// control's widget ends it there with fire_drag_drop(source, x, y) in twips. Drops are
// delivered from the event loop after the drag has finished, so that a drop handler may
// open dialogs; a drag that ends anywhere else is cancelled in the model.
#pragma once

#include <QPoint>

class QDropEvent;
class QDragEnterEvent;
class QMimeData;
class QWidget;

namespace zuv::ui {
class Control;
}

namespace zuv::ui::qt {

// Starts the QDrag for the model's drag in progress from `source`, shown by `widget`,
// once the current event has been handled; nothing when the model's drag has ended by
// then.
void start_drag_soon(Control& source, QWidget* widget);
// Whether the data is a drag of a control of `target`'s form.
bool accepts_drag(const QMimeData* data, const Control& target);
// A drop on `target` at a pixel position within its widget.
void drop_on(Control& target, const QMimeData* data, QPoint pos);
// The data a drag of `source` carries.
QMimeData* drag_data(const Control& source);

}  // namespace zuv::ui::qt
