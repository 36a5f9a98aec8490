// The control kinds without behaviour of their own: labels, icons, picture holders,
// command buttons, frames and lines. Their state is the common properties of Control.
#pragma once

#include <string>
#include <utility>

#include "ui/control.h"

namespace zuv::ui {

// A text on the form; the caption may hold CR LF for a second line.
class Label : public Control {
public:
    Label(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::Label, std::move(name), index, container)
    {
    }
};

// An icon (picture()) the user can click, double-click and drop onto.
class Image : public Control {
public:
    Image(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::Image, std::move(name), index, container)
    {
    }
};

// A picture holder, which may contain other controls (the toolbar strip).
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::PictureBox, std::move(name), index, container)
    {
    }
};

// A push button; is_default() and is_cancel() make it answer Enter and Esc.
class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::CommandButton, std::move(name), index, container)
    {
    }

    // The user presses the button: on_click runs when the button is enabled and visible.
    void user_click();
};

// A captioned frame that contains other controls.
class Frame : public Control {
public:
    Frame(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::Frame, std::move(name), index, container)
    {
    }
};

// A straight line from (x1, y1) to (x2, y2), in twips, drawn in fore_color(). The ends
// are stored as left/top and width/height, as the control table gives them.
class Line : public Control {
public:
    Line(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::Line, std::move(name), index, container)
    {
    }

    int x1() const { return left(); }
    int y1() const { return top(); }
    int x2() const { return width(); }
    int y2() const { return height(); }
    void set_ends(int x1, int y1, int x2, int y2) { set_bounds(x1, y1, x2, y2); }
};

}  // namespace zuv::ui
