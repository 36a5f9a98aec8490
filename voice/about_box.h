// The About box "このプログラムについて" and the help command of the main window's Help
// menu. The box shows the program's name and version over a rule, two fixed lines, an OK
// button, and a face that winks now and then (two pictures in turn, driven by Timer1).
// Shown modally and unloaded when it closes, so every opening starts the animation afresh.
// The constructor and the event routines are defined in about_box.cpp, the stored layout in
// about_box_layout.cpp.
#pragma once

#include <span>

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/timer.h"

namespace zuv {

// Sets the version line to "ZUV Ver" + AppVersion and shows the About box modally.
void OpenAboutBox();

// Opens the help file zuv.hlp of the program at its contents in the platform's help viewer.
// A missing file is reported by the viewer.
void OpenHelp();

class About : public ui::Form {
public:
    About();

    ui::Label& Label2 = control<ui::Label>("Label2");
    ui::Label& Label1 = control<ui::Label>("Label1");
    ui::Line& Line1 = control<ui::Line>("Line1");
    ui::Label& Label3 = control<ui::Label>("Label3");
    ui::Label& Label4 = control<ui::Label>("Label4");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::Image& Image1 = control<ui::Image>("Image1");
    ui::Image& Image2 = control<ui::Image>("Image2");
    ui::Timer& Timer1 = control<ui::Timer>("Timer1");

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();
};

extern ui::FormRef<About> about;

// The stored layout: a title line, the version line, a rule, two fixed lines, the OK
// button, the two pictures of the animation and its timer. Data only; the constructor
// creates the controls from this table and wires the handlers.
inline constexpr const char* kAboutCaption = "このプログラムについて";
// Design size (outer, twips).
inline constexpr int kAboutDesignWidth = 5325;
inline constexpr int kAboutDesignHeight = 3075;
// The animation: the first picture for the stored interval, then the second for the short
// one and the first for the long one, in turn.
inline constexpr int kAboutFirstInterval = 2000;
inline constexpr int kAboutFlashInterval = 300;
inline constexpr int kAboutPauseInterval = 1500;
// Where both pictures lie, one over the other, once the box has loaded.
inline constexpr int kAboutPictureLeft = 1000;
inline constexpr int kAboutPictureTop = 900;

std::span<const ui::ControlSpec> about_control_table();

}  // namespace zuv
