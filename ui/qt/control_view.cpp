// The properties every control shares, applied to its widget, and the delivery of mouse
// input and drops from the widget to the model.
#include "ui/qt/control_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "ui/form.h"
#include "ui/qt/drag_drop.h"
#include "ui/qt/font_map.h"
#include "ui/qt/input_codes.h"
#include "ui/qt/twips.h"

namespace zuv::ui::qt {

namespace {

// Mouse input and drops of one widget, delivered to its control. Owned by the widget.
class MouseRelay : public QObject {
public:
    // Joins a control and its widget in both directions. From model to widget, apply writes one
    // changed property and apply_all runs it over the lasting ones when the view is new. From
    // widget to model, deliver_mouse attaches this relay as an event filter; it turns presses,
    // moves and releases into the control's events, with positions in twips, and passes accepted
    // drops to drop_on. The relay keeps a reference to the control, so the control must exist for
    // as long as the widget delivers events.
    MouseRelay(Control& control, QWidget* widget, bool click, bool dbl_click, bool down_move)
        : QObject(widget), m_control(control), m_click(click), m_dbl(dbl_click), m_down_move(down_move)
    {
        widget->installEventFilter(this);
        widget->setAcceptDrops(true);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // A press of another button clears the mark, so the click is lost if the right button
            // goes down before the left is released.
            m_pressed = m->button() == Qt::LeftButton;
            if (m_down_move) {
                QPoint p = m->position().toPoint();
                m_control.fire_mouse_down(mouse_button(m->button()), shift_state(m->modifiers()),
                                          px_to_twips_x(p.x()), px_to_twips_y(p.y()));
            }
            // False lets the widget handle the press as well, for its own focus, selection or
            // pressed look.
            return false;
        }
        case QEvent::MouseMove: {
            if (!m_down_move)
                return false;
            auto* m = static_cast<QMouseEvent*>(e);
            QPoint p = m->position().toPoint();
            m_control.fire_mouse_move(mouse_buttons(m->buttons()), shift_state(m->modifiers()),
                                      px_to_twips_x(p.x()), px_to_twips_y(p.y()));
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Taken and cleared before fire_click, so a handler that runs a nested event loop
            // leaves no old press behind.
            bool was_pressed = m_pressed;
            m_pressed = false;
            // Needs a left press seen here and a release inside: pressing, sliding off and letting
            // go gives no click. The release that ends a double-click gives none either, since its
            // second press arrives as MouseButtonDblClick and does not set m_pressed.
            if (m_click && was_pressed && m->button() == Qt::LeftButton &&
                w->rect().contains(m->position().toPoint()))
                m_control.fire_click();
            return false;
        }
        case QEvent::MouseButtonDblClick:
            // The second press of a double-click: the first already gave its click.
            if (m_dbl && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                m_control.fire_dbl_click();
                // Consumed, because a widget by default treats a double-click event as another
                // press.
                return true;
            }
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Qt's drag-enter and drag-move events both derive from QDropEvent, so one cast serves
            // both.
            auto* d = static_cast<QDropEvent*>(e);
            if (!accepts_drag(d->mimeData(), m_control))
                return false;
            d->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!accepts_drag(d->mimeData(), m_control))
                return false;
            d->acceptProposedAction();
            // The point goes on in the widget's pixels, not in twips as for the mouse events.
            drop_on(m_control, d->mimeData(), d->position().toPoint());
            return true;
        }
        default: return false;
        }
    }

private:
    Control& m_control;
    bool m_click, m_dbl, m_down_move;
    bool m_pressed = false;
};

}  // namespace

QString shown_text(const std::string& text)
{
    QString t = QString::fromStdString(text);
    // The pair goes first; replacing CR alone before it would turn "a\r\nb" into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QColor qt_color(Color c) { return QColor(c.red, c.green, c.blue); }

ControlView::ControlView(Control& control, QWidget* widget) : m_control(control), m_widget(widget) {}

ControlView::~ControlView() = default;

void ControlView::deliver_mouse(QWidget* source, MouseEvents events)
{
    // The relay becomes a child of `source`, which deletes it. A second call for the same widget
    // would deliver each event twice.
    new MouseRelay(m_control, source, events.click, events.dbl_click, events.down_move);
}

void ControlView::apply_all()
{
    // Visible comes last, so the widget appears only once everything else is set, and List comes
    // before Selection, so there are entries to select. Focus and Drag are left out: they are
    // requests of the moment, not lasting state.
    for (Property p : {Property::Geometry, Property::Font, Property::ForeColor, Property::BackColor,
                       Property::Caption, Property::Picture, Property::Alignment, Property::Value,
                       Property::List, Property::Selection, Property::Content, Property::Timer,
                       Property::Enabled, Property::Pointer, Property::ZOrder, Property::Visible})
        apply(p);
}

void ControlView::apply_geometry()
{
    m_widget->setGeometry(
        twips_rect(m_control.left(), m_control.top(), m_control.width(), m_control.height()));
}

void ControlView::apply_colors()
{
    // Starts from the widget's present palette to keep its other roles. Each colour is set twice
    // because some widgets paint with WindowText and Window, others with Text and Base.
    QPalette pal = m_widget->palette();
    QColor fore = qt_color(m_control.fore_color()), back = qt_color(m_control.back_color());
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    m_widget->setPalette(pal);
}

void ControlView::apply(Property what)
{
    // The pointer turns null by itself when Qt deletes the widget; later changes of the model then
    // end here.
    if (!m_widget)
        return;
    switch (what) {
    case Property::Geometry: apply_geometry(); break;
    case Property::Visible: m_widget->setVisible(m_control.visible()); break;
    case Property::Enabled: m_widget->setEnabled(m_control.enabled()); break;
    case Property::Font: m_widget->setFont(qt_font(m_control.font())); break;
    case Property::ForeColor:
    case Property::BackColor: apply_colors(); break;
    case Property::ZOrder: {
        // Siblings stack by z_order: raise them from the back to the front.
        std::vector<Control*> siblings = m_control.form().children(m_control.container());
        // Stable, so siblings of equal z_order keep the order in which the form lists them.
        std::stable_sort(siblings.begin(), siblings.end(),
                         [](Control* a, Control* b) { return a->z_order() < b->z_order(); });
        // Each raise() puts a widget on top of its siblings, so the one raised last, with the
        // highest z_order, ends in front: orders 2, 0, 1 are raised as 0, 1, 2. Controls can share
        // a name, so a widget is matched by object name and by its "zuv_index" property; one
        // lacking either is not restacked with its control.
        QWidget* parent = m_widget->parentWidget();
        for (Control* c : siblings)
            for (QWidget* w : parent->findChildren<QWidget*>(QString::fromStdString(c->name()),
                                                             Qt::FindDirectChildrenOnly))
                if (w->property("zuv_index").toInt() == c->index())
                    w->raise();
        break;
    }
    case Property::Pointer:
        // For any other pointer value the widget drops its own cursor and shows its parent's.
        if (m_control.mouse_pointer() == kPointerHourglass)
            m_widget->setCursor(Qt::WaitCursor);
        else
            m_widget->unsetCursor();
        break;
    case Property::Focus:
        if (focusable())
            m_widget->setFocus(Qt::OtherFocusReason);
        break;
    case Property::Drag:
        // The same property can also be announced when no drag is under way; nothing is started
        // then.
        if (m_control.dragging())
            start_drag_soon(m_control, m_widget);
        break;
    default: break;
    }
}

}  // namespace zuv::ui::qt
