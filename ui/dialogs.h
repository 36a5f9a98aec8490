// The standard dialogs and small services the program logic calls directly.
#pragma once

#include <string>

namespace zuv::ui {

enum : int {
    kMbOk = 0,
    kMbOkCancel = 1,
    kMbYesNoCancel = 3,
    kMbYesNo = 4,
    kMbQuestion = 32,
    kMbExclamation = 48,
    kMbInformation = 64,
};
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

int msg_box(const std::string& prompt, int style = kMbOk, const std::string& title = "");
std::string input_box(const std::string& prompt, const std::string& title = "",
                      const std::string& default_text = "");
void do_events();
void beep();  // through the platform's sound device

}  // namespace zuv::ui
