// The window of one shown form: a top-level window whose client area holds a widget per
// control at the control's twips geometry, with a menu bar when the form has menus. It
// follows every change of the form and its controls (FormObserver), reports the user's
// resizing and moving back to the form, turns the frame's close request into
// Form::request_close, presses the default or cancel button on Enter and Esc, and hands
// Tab and Shift+Tab to the form, which moves the focus.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <unordered_map>

#include "ui/form.h"
#include "ui/qt/control_view.h"
#include "ui/qt/menu_bar_view.h"

class QEventLoop;

namespace zuv::ui::qt {

class FormWindow : public QMainWindow, public FormObserver {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& form() const { return m_form; }
    QWidget* client() const { return m_client; }
    // The view of a control; nullptr for menus.
    ControlView* view(const Control& c) const;
    QWidget* widget_of(const Control& c) const;
    QAction* menu_action(const Menu& m) const { return m_menus ? m_menus->action(m) : nullptr; }

    // Puts the keyboard focus on the widget of the control the form has given it to (the
    // form chooses the first focus and the tab order; the window only shows them).
    void show_focus();
    // Runs a nested event loop until the form is hidden (a modal showing).
    void run_modal_loop();
    // Stops following the form for good: the window is hidden and deleted later. When the
    // form object is gone already, the window only forgets it.
    void detach(bool form_alive = true);

    void form_changed(Form& form, Property what) override;
    void control_changed(Control& control, Property what) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build();
    void apply_flags();
    void apply_geometry();
    // Fits the window to the form's outer size again once the frame's size is known or has
    // changed; returns whether it did.
    bool refit_to_frame();
    QSize frame_size() const;
    int inside_height_for_controls() const;
    void apply_pointer();

    Form& m_form;
    QWidget* m_client = nullptr;
    std::unordered_map<const Control*, std::unique_ptr<ControlView>> m_views;
    std::unique_ptr<MenuBarView> m_menus;
    QPointer<QEventLoop> m_loop;
    bool m_attached = true;
    bool m_applying = false;
    QSize m_frame{0, 0};  // frame size the last fitting allowed for
};

}  // namespace zuv::ui::qt
