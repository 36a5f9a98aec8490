// The Qt backend: one window per shown form, modal showings in a nested event loop.
#include "ui/qt/qt_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "ui/qt/standard_dialogs.h"

namespace zuv::ui::qt {

QtUi::QtUi() : m_previous(installed_backend()) { install_backend(this); }

QtUi::~QtUi()
{
    // A form destroyed while shown has left the list of forms; its window only forgets it.
    std::vector<Form*> alive = Form::all_forms();
    for (auto& [form, w] : m_windows)
        if (w) {
            w->detach(std::find(alive.begin(), alive.end(), form) != alive.end());
            delete w.data();
        }
    install_backend(m_previous);
}

FormWindow* QtUi::window(const Form& form) const
{
    auto it = m_windows.find(&form);
    return it == m_windows.end() ? nullptr : it->second.data();
}

FormWindow& QtUi::open(Form& form)
{
    if (FormWindow* w = window(form))
        return *w;
    auto* w = new FormWindow(form);
    m_windows[&form] = w;
    return *w;
}

int QtUi::message_box(const std::string& prompt, int style, const std::string& title)
{
    return run_message_box(QApplication::activeWindow(), prompt, style, title);
}

std::string QtUi::input_box(const std::string& prompt, const std::string& title,
                            const std::string& default_text)
{
    return run_input_box(QApplication::activeWindow(), prompt, title, default_text);
}

void QtUi::run_modal(Form& form)
{
    if (!form.visible() || !form.loaded())
        return;
    // Closing a modal form gives the activation back to the window it came from, as the
    // forms expect; left to the window manager it may go anywhere, or nowhere.
    QPointer<QWidget> owner = QApplication::activeWindow();
    FormWindow& w = open(form);
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.raise();
    w.activateWindow();
    w.show_focus();
    w.run_modal_loop();
    if (owner && owner->isVisible())
        owner->activateWindow();
}

void QtUi::show_form(Form& form)
{
    if (!form.visible())
        return;
    bool fresh = window(form) == nullptr;
    FormWindow& w = open(form);
    w.show();
    w.raise();
    w.activateWindow();
    if (fresh)
        w.show_focus();
}

void QtUi::hide_form(Form& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end())
        return;
    QPointer<FormWindow> w = it->second;
    m_windows.erase(it);
    if (!w)
        return;
    // The window may be handling the event that hid the form: delete it afterwards.
    w->detach();
    w->deleteLater();
}

// A long walk lets events through after every directory. Each round repaints what changed
// (a millisecond or two for a growing list), which done thousands of times a second would
// cost more than the walk itself: rounds closer than 20 ms apart are skipped. A click on a
// stop button still arrives within 20 ms.
void QtUi::do_events()
{
    constexpr qint64 kRoundInterval = 20;
    if (m_events_taken.isValid() && m_events_taken.elapsed() < kRoundInterval)
        return;
    QCoreApplication::processEvents();
    m_events_taken.start();
}

void QtUi::refresh(Form& form)
{
    if (FormWindow* w = window(form))
        w->repaint();
}

}  // namespace zuv::ui::qt
