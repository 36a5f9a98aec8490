// The Qt side of one control: the widget that draws it and the code that keeps the widget
// in step with the model. The base class applies the properties every kind shares
// (geometry in twips, visibility, enabled state, font, colours, stacking, pointer, focus)
// and delivers mouse input and drops; each kind adds its own properties and input.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "ui/control.h"

namespace zuv::ui::qt {

class ControlView {
public:
    ControlView(Control& control, QWidget* widget);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& control() const { return m_control; }
    // nullptr for controls that draw nothing (timers) or once Qt has deleted the widget.
    QWidget* widget() const { return m_widget; }

    // Follows one changed property of the model.
    virtual void apply(Property what);
    // Applies every property, when the view is created.
    void apply_all();
    // The view's widget for children of this control (containers).
    virtual QWidget* child_parent() const { return m_widget; }
    // Whether the widget takes the keyboard focus (tab order, first focus).
    virtual bool focusable() const { return false; }
    // The window stops following the form (it is hidden and deleted later): views that
    // registered elsewhere in the model leave it now, or only forget it when the model is
    // gone already.
    virtual void detach(bool model_alive) { (void)model_alive; }

protected:
    virtual void apply_geometry();
    virtual void apply_colors();
    // Which mouse events the kind delivers; clicks are delivered on release inside.
    struct MouseEvents {
        bool click = false;
        bool dbl_click = false;
        bool down_move = true;
    };
    void deliver_mouse(QWidget* source, MouseEvents events);
    bool m_syncing = false;  // set while the view writes into its widget

private:
    Control& m_control;
    QPointer<QWidget> m_widget;
};

// The view of a control, its widget created under `parent`; nullptr for menus, which
// the menu bar shows.
std::unique_ptr<ControlView> make_control_view(Control& control, QWidget* parent);

// Text as the widgets show it: CR LF and CR become line breaks.
QString shown_text(const std::string& text);
QColor qt_color(Color c);

}  // namespace zuv::ui::qt
