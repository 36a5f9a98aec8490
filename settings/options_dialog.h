// The options dialog: opened from the main window's menu, it edits the settings of zuv.ini.
// "登録" writes the file and the settings in memory at once; "ｷｬﾝｾﾙ" writes nothing.
#pragma once

namespace zuv {

// Fills Form5 from the settings in memory and shows it modally; returns when it closed.
void OpenOptionsDialog();

}  // namespace zuv
