// A picture of a shown form's window (client area and menu bar), written as a PNG so that
// anyone can look at how a form renders.
#pragma once

#include <QString>

namespace zuv::ui::qt {

class FormWindow;

// Renders the window as it is now and writes it whole (temporary file, then rename);
// false when the file cannot be written.
bool save_form_png(FormWindow& window, const QString& path);

}  // namespace zuv::ui::qt
