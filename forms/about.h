// The About box "このプログラムについて": the program's name and version over a rule, two
// fixed lines, an OK button, and a face that winks now and then (two pictures in turn,
// driven by Timer1). Shown modally and unloaded when it closes, so every opening starts the
// animation afresh. The constructor and the event routines are defined in voice/about_box.cpp.
#pragma once

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/timer.h"

namespace zuv {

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

}  // namespace zuv
