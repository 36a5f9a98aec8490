// The real UI backend: forms drawn as Qt windows (FormWindow), Qt's standard message and
// input boxes, modal forms in a nested event loop. Constructing a QtUi installs it as the
// backend (after the QApplication exists); destroying it puts back the one before.
// A shown form has a window; hiding or unloading it closes the window, and showing it
// again builds a new one from the form's controls as they are then. Unload or hide a form
// before its object is destroyed: its window reads the controls while it is shown.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <map>

#include "ui/qt/form_window.h"
#include "ui/ui_backend.h"

namespace zuv::ui::qt {

class QtUi : public UiBackend {
public:
    QtUi();
    ~QtUi() override;
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;

    // The window of a shown form; nullptr when it is not shown.
    FormWindow* window(const Form& form) const;

    int message_box(const std::string& prompt, int style, const std::string& title) override;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& default_text) override;
    void run_modal(Form& form) override;
    void show_form(Form& form) override;
    void hide_form(Form& form) override;
    void do_events() override;
    void refresh(Form& form) override;

private:
    FormWindow& open(Form& form);

    UiBackend* m_previous = nullptr;
    std::map<const Form*, QPointer<FormWindow>> m_windows;
    QElapsedTimer m_events_taken;  // since do_events last let events through
};

}  // namespace zuv::ui::qt
