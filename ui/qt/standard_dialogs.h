// The message box and the input box as Qt's standard dialogs, with the buttons, icon and
// answers of the numeric styles (OK, キャンセル, はい, いいえ; 1 OK, 2 Cancel, 6 Yes, 7 No).
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace zuv::ui::qt {

// The title a box shows: "ZUV" when none is given.
QString box_title(const std::string& title);
int run_message_box(QWidget* parent, const std::string& prompt, int style, const std::string& title);
// "" when cancelled.
std::string run_input_box(QWidget* parent, const std::string& prompt, const std::string& title,
                          const std::string& default_text);

}  // namespace zuv::ui::qt
