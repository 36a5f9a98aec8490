// The views of the control kinds, created by make_control_view.
#pragma once

#include <memory>

#include "ui/qt/control_view.h"

namespace zuv::ui::qt {

// Each function takes the base type Control, so the signature does not check the kind: the caller
// has to choose the function by the control's kind. The returned pointer hands the view to the
// caller, while the widget belongs to its Qt parent.
std::unique_ptr<ControlView> make_label_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_image_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_picture_box_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_button_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_check_box_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_frame_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_line_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_text_box_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_list_box_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_drive_list_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_dir_list_view(Control& c, QWidget* parent);
std::unique_ptr<ControlView> make_file_list_view(Control& c, QWidget* parent);
// Takes no parent because a timer draws nothing; its view has no widget.
std::unique_ptr<ControlView> make_timer_view(Control& c);
std::unique_ptr<ControlView> make_grid_control_view(Control& c, QWidget* parent);

}  // namespace zuv::ui::qt
