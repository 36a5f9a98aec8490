// The help viewer over Qt: the help file is HTML (UTF-8, or as its meta charset says), shown
// at its start in a QTextBrowser window of its own; a missing file is reported in that
// window.
#pragma once

#include <memory>

#include "platform/services.h"

class QTextBrowser;

namespace zuv::platform {

class QtHelpViewer : public HelpViewer {
public:
    QtHelpViewer();
    ~QtHelpViewer() override;

    // Every call shows a fresh view at the file's start, where the last window stood.
    void show_contents(std::string_view dos_path) override;

    // The viewer window; nullptr before the first call.
    QTextBrowser* window() const { return m_window.get(); }

private:
    std::unique_ptr<QTextBrowser> m_window;
};

}  // namespace zuv::platform
