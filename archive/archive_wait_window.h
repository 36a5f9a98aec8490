// The wait window ArchiveWait: shown modally while a call of the LHA library runs on a
// thread of its own, so that the main window keeps repainting but takes no commands. Its
// timer unloads it once the call has returned. The constructor and the event routines are
// defined in archive_wait_window.cpp, the stored layout in archive_wait_window_layout.cpp.
#pragma once

#include <functional>
#include <span>

#include "ui/form.h"
#include "ui/form_ref.h"
#include "ui/simple_controls.h"
#include "ui/timer.h"

namespace zuv {

class ArchiveWait : public ui::Form {
public:
    ArchiveWait();

    ui::Label& Label1 = control<ui::Label>("Label1");
    ui::Timer& Timer1 = control<ui::Timer>("Timer1");

    // Asked at every tick; true closes the window.
    std::function<bool()> finished;

private:
    void Form_Load();
    void Timer1_Timer();
};

extern ui::FormRef<ArchiveWait> archive_wait;

// The stored layout: one line of text and the timer that looks whether the library call
// has returned. Data only.
inline constexpr const char* kArchiveWaitCaption = "処理中";
inline constexpr int kArchiveWaitDesignWidth = 4800;
inline constexpr int kArchiveWaitDesignHeight = 1320;
// How often the timer looks, milliseconds.
inline constexpr int kArchiveWaitPollInterval = 50;

std::span<const ui::ControlSpec> archive_wait_control_table();

}  // namespace zuv
