// The search window's entry point, for the main window's menus.
#pragma once

namespace zuv {

// Shows the search window Form7 modally; returns when it is closed.
void OpenSearchWindow();

}  // namespace zuv
