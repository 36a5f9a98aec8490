// The view for a control, by its kind; every widget is named after its control so that
// stacking and tests find it.
#include <QEvent>
#include <QVariant>

#include "ui/qt/control_views.h"

namespace zuv::ui::qt {

namespace {

// The widget got the keyboard focus: the control gets it in the model, which runs its
// got-focus event. Owned by the widget.
class FocusRelay : public QObject {
public:
    FocusRelay(Control& c, QWidget* w) : QObject(w), m_control(c) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && !m_control.has_focus())
            m_control.set_focus();
        return false;
    }

private:
    Control& m_control;
};

std::unique_ptr<ControlView> make_for_kind(Control& c, QWidget* parent)
{
    switch (c.kind()) {
    case ControlKind::Label: return make_label_view(c, parent);
    case ControlKind::Image: return make_image_view(c, parent);
    case ControlKind::PictureBox: return make_picture_box_view(c, parent);
    case ControlKind::CommandButton: return make_button_view(c, parent);
    case ControlKind::TextBox: return make_text_box_view(c, parent);
    case ControlKind::CheckBox: return make_check_box_view(c, parent);
    case ControlKind::Frame: return make_frame_view(c, parent);
    case ControlKind::ListBox: return make_list_box_view(c, parent);
    case ControlKind::DriveListBox: return make_drive_list_view(c, parent);
    case ControlKind::DirListBox: return make_dir_list_view(c, parent);
    case ControlKind::FileListBox: return make_file_list_view(c, parent);
    case ControlKind::Timer: return make_timer_view(c);
    case ControlKind::Line: return make_line_view(c, parent);
    case ControlKind::Grid: return make_grid_control_view(c, parent);
    case ControlKind::Menu: return nullptr;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ControlView> make_control_view(Control& c, QWidget* parent)
{
    std::unique_ptr<ControlView> view = make_for_kind(c, parent);
    if (!view)
        return nullptr;
    if (QWidget* w = view->widget()) {
        w->setObjectName(QString::fromStdString(c.name()));
        w->setProperty("zuv_index", c.index());
        w->setFocusPolicy(view->focusable() ? Qt::StrongFocus : Qt::NoFocus);
        if (view->focusable())
            new FocusRelay(c, w);
    }
    view->apply_all();
    return view;
}

}  // namespace zuv::ui::qt
