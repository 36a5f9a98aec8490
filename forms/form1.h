// The main window Form1: the toolbar strip (parent-directory icon, eleven drive slots of
// three stacked icons and a letter label each, trash icon, path display), the four hidden
// cell-picture holders, the file grid and the menu tree. The controls come from
// form1_controls.cpp and are bound here; the constructor and the window's event routines
// are defined in app/form1.cpp, which ties them to the subsystems.
#pragma once

#include <string>

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/simple_controls.h"
#include "ui/timer.h"

namespace zuv {

inline constexpr int kDriveSlots = 11;

class Form1 : public ui::Form {
public:
    Form1();

    ui::PictureBox& Picture1 = control<ui::PictureBox>("Picture1");
    ui::Image& Image31 = control<ui::Image>("Image31");
    ui::Label& Label11 = control<ui::Label>("Label11");
    ui::Image& Trash = control<ui::Image>("Trash");
    ui::Grid& Grid1 = control<ui::Grid>("Grid1");
    ui::ControlArray<ui::PictureBox> Picture2{*this, "Picture2"};

    // Drive slot i (0..10): variant 'A' (ordinary), 'B' (removable or remote), 'C' (the
    // current drive's mark), and its letter label.
    ui::Image& slot_icon(int slot, char variant) const;
    ui::Label& slot_label(int slot) const;
    // The icon with that number: Image1 .. Image34.
    ui::Image& image(int number) const;

    ui::Menu& mnFExit = control<ui::Menu>("mnFExit");
    ui::Timer& Timer1 = control<ui::Timer>("Timer1");

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void mnFExit_Click();
};

extern ui::FormRef<Form1> form1;

}  // namespace zuv
