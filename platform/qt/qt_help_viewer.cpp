// Opens the help file in the viewer window: the DOS path is resolved through the file
// system, the file loaded as HTML so relative links within the help work; when there is no
// such file the window says so, with the path the program asked for.
#include "platform/qt/qt_help_viewer.h"

#include <sys/stat.h>

#include <QTextBrowser>
#include <QUrl>

#include "platform/dos_fs.h"

namespace zuv::platform {

QtHelpViewer::QtHelpViewer() = default;
QtHelpViewer::~QtHelpViewer() = default;

static bool is_regular_file(const std::string& host_path)
{
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void QtHelpViewer::show_contents(std::string_view dos_path)
{
    auto window = std::make_unique<QTextBrowser>();
    window->setWindowTitle(QStringLiteral("ZUV ヘルプ"));
    window->setOpenExternalLinks(true);
    // Help left open must not keep the program running once the main window has closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    if (m_window)
        window->setGeometry(m_window->geometry());
    else
        window->resize(640, 480);

    Result<std::string> host = dos().host_path(dos_path);
    if (host && is_regular_file(*host)) {
        window->setSource(QUrl::fromLocalFile(QString::fromStdString(*host)), QTextDocument::HtmlResource);
    } else {
        QString shown = QString::fromUtf8(dos_path.data(), static_cast<qsizetype>(dos_path.size()));
        window->setHtml(
            QStringLiteral("<p>ヘルプファイル %1 が見つかりません。</p>").arg(shown.toHtmlEscaped()));
    }
    m_window = std::move(window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

}  // namespace zuv::platform
