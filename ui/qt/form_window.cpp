// The window of a shown form: built from the form's controls, kept in step with them.
#include "ui/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "ui/menu.h"
#include "ui/qt/font_map.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"
#include "ui/simple_controls.h"

namespace zuv::ui::qt {

FormWindow::FormWindow(Form& form) : QMainWindow(nullptr), m_form(form)
{
    setObjectName(QString::fromStdString(form.name()));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    build();
    m_form.add_observer(this);
}

FormWindow::~FormWindow()
{
    if (m_attached)
        m_form.remove_observer(this);
    m_views.clear();
}

void FormWindow::build()
{
    setFont(qt_font(m_form.font()));
    for (const auto& c : m_form.controls()) {
        if (c->kind() == ControlKind::Menu)
            continue;
        QWidget* parent = m_client;
        if (Control* container = c->container())
            if (ControlView* v = view(*container); v && v->child_parent())
                parent = v->child_parent();
        if (auto v = make_control_view(*c, parent))
            m_views.emplace(c.get(), std::move(v));
    }
    m_menus = std::make_unique<MenuBarView>(m_form, menuBar());
    if (m_menus->empty())
        menuBar()->hide();
    // Menus are drawn in the desktop's menu font, not the form's: the drop-downs are
    // windows of their own and never see the form's font, and the bar matches them.
    menuBar()->setFont(QApplication::font(menuBar()));

    setWindowTitle(QString::fromStdString(m_form.caption()));
    QPixmap icon = picture(m_form.icon());
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    apply_flags();
    apply_geometry();
    apply_pointer();
}

ControlView* FormWindow::view(const Control& c) const
{
    auto it = m_views.find(&c);
    return it == m_views.end() ? nullptr : it->second.get();
}

QWidget* FormWindow::widget_of(const Control& c) const
{
    ControlView* v = view(c);
    return v ? v->widget() : nullptr;
}

void FormWindow::apply_flags()
{
    // A fixed border asks for a dialog's frame: no resizing, and no buttons but the ones
    // the form lets in.
    const bool fixed = m_form.border_style() == BorderStyle::FixedSingle ||
                       m_form.border_style() == BorderStyle::FixedDouble;
    Qt::WindowFlags f = fixed ? Qt::Dialog : Qt::Window;
    if (m_form.border_style() == BorderStyle::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_form.control_box())
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_form.control_box() && m_form.min_button())
            f |= Qt::WindowMinimizeButtonHint;
        if (m_form.control_box() && m_form.max_button() && m_form.border_style() == BorderStyle::Sizable)
            f |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(f);
}

// The height the inside needs to show the form's controls whole: the menu bar and the
// lowest bottom edge of a visible control placed on the form itself. The stored sizes of the
// dialogs leave less room under their buttons than the frames of today's window managers
// take, and a button cut off at the bottom cannot be pressed.
int FormWindow::inside_height_for_controls() const
{
    int bottom = 0;
    for (const auto& c : m_form.controls())
        if (c->kind() != ControlKind::Menu && !c->container() && c->visible())
            bottom = std::max(bottom, c->top() + c->height());
    if (bottom == 0)
        return 0;
    const int menu = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    return menu + twips_to_px_y(bottom);
}

// The form's size is the outer size, frame included; Qt sizes the inside, never smaller
// than its controls need.
void FormWindow::apply_geometry()
{
    // A size the form takes from the window (the user resizing it) is the window's already.
    const bool from_window = m_applying;
    m_applying = true;
    QSize outer(twips_to_px_x(m_form.width()), twips_to_px_y(m_form.height()));
    m_frame = frame_size();
    QSize inside = (outer - m_frame).expandedTo(QSize(1, 1));
    // A form too low for its controls gets them whole and a margin of 8 pixels below; a
    // window the user makes smaller stays as the user made it.
    if (const int needed = inside_height_for_controls(); !from_window && inside.height() < needed)
        inside.setHeight(needed + twips_to_px_y(120));
    if (m_form.border_style() == BorderStyle::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(inside);
    } else {
        setFixedSize(inside);
    }
    move(twips_to_px_x(m_form.left()), twips_to_px_y(m_form.top()));
    m_applying = from_window;
}

// The frame the window system draws around the client area: measured once the window
// shows and the window manager has framed it, before that the style's caption height and
// border width. (A window just shown may not be framed yet: taking its frame as none would
// leave it a caption's height taller than the form for good.)
QSize FormWindow::frame_size() const
{
    if (m_form.border_style() == BorderStyle::None)
        return QSize(0, 0);
    if (isVisible()) {
        const QSize measured = frameGeometry().size() - geometry().size();
        if (!measured.isNull())
            return measured;
    }
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return QSize(2 * border, caption + 2 * border);
}

bool FormWindow::refit_to_frame()
{
    if (!m_attached || frame_size() == m_frame)
        return false;
    apply_geometry();
    return true;
}

void FormWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    refit_to_frame();
}

// The window manager frames a new window after it shows, and its frame may come with no
// move or resize of the window: the activation that follows is the first sure sight of it.
void FormWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isVisible())
        refit_to_frame();
}

void FormWindow::apply_pointer()
{
    if (m_form.mouse_pointer() == kPointerHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void FormWindow::show_focus()
{
    Control* focused = m_attached ? m_form.focused() : nullptr;
    ControlView* v = focused ? view(*focused) : nullptr;
    if (v && v->focusable() && v->widget())
        v->widget()->setFocus(Qt::OtherFocusReason);
}

// Tab and Shift+Tab anywhere in the window: the form picks the next control, and its focus
// change moves the widget's (control_changed).
bool FormWindow::focusNextPrevChild(bool next)
{
    if (!m_attached)
        return QMainWindow::focusNextPrevChild(next);
    m_form.focus_next(!next);
    return true;
}

void FormWindow::run_modal_loop()
{
    QEventLoop loop;
    m_loop = &loop;
    if (m_form.visible() && m_form.loaded())
        loop.exec();
}

void FormWindow::detach(bool form_alive)
{
    if (!m_attached)
        return;
    m_attached = false;
    if (form_alive)
        m_form.remove_observer(this);
    // The views stay until the window is deleted: one of them may be running the handler
    // that hid the form.
    for (auto& [control, v] : m_views)
        v->detach(form_alive);
    if (m_loop)
        m_loop->quit();
    hide();
}

void FormWindow::form_changed(Form&, Property what)
{
    switch (what) {
    case Property::Caption: setWindowTitle(QString::fromStdString(m_form.caption())); break;
    case Property::Geometry: apply_geometry(); break;
    case Property::Pointer: apply_pointer(); break;
    case Property::Visible:
        if (!m_form.visible() && m_loop)
            m_loop->quit();
        break;
    default: break;
    }
}

void FormWindow::control_changed(Control& c, Property what)
{
    if (c.kind() == ControlKind::Menu) {
        if (m_menus)
            m_menus->apply(static_cast<Menu&>(c), what);
        return;
    }
    if (ControlView* v = view(c))
        v->apply(what);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides: its query-unload step runs and it unloads, which hides us.
    e->ignore();
    if (m_attached)
        m_form.request_close();
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (m_applying || !m_attached || !isVisible() || refit_to_frame())
        return;
    QSize outer = frameGeometry().size();
    if (outer.width() == twips_to_px_x(m_form.width()) && outer.height() == twips_to_px_y(m_form.height()))
        return;
    m_applying = true;
    m_form.set_size(px_to_twips_x(outer.width()), px_to_twips_y(outer.height()));
    m_applying = false;
}

void FormWindow::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    if (m_applying || !m_attached || !isVisible() || refit_to_frame())
        return;
    QPoint at = frameGeometry().topLeft();
    if (at.x() == twips_to_px_x(m_form.left()) && at.y() == twips_to_px_y(m_form.top()))
        return;
    m_applying = true;
    m_form.move(px_to_twips_x(at.x()), px_to_twips_y(at.y()));
    m_applying = false;
}

void FormWindow::keyPressEvent(QKeyEvent* e)
{
    if (!m_attached || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    Control* button = nullptr;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus, else the default button.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
            return;
        }
        button = m_form.default_button();
    } else if (e->key() == Qt::Key_Escape) {
        button = m_form.cancel_button();
    }
    if (button && button->kind() == ControlKind::CommandButton) {
        static_cast<CommandButton*>(button)->user_click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

}  // namespace zuv::ui::qt
