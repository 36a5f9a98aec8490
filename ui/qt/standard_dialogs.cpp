// Message and input boxes: the style's buttons with Japanese captions, the style's icon,
// the default button of the style (256 second, 512 third), and the numeric answers.
// The styles' button sets are 0, 1, 3 and 4; any other behaves as 0.
#include "ui/qt/standard_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/dialogs.h"

namespace zuv::ui::qt {

namespace {

// Turns a numeric style and plain strings into Qt dialogs that block in exec until the user
// answers. run_message_box reads the style as bit fields: the low three bits pick the buttons,
// 0x70 the icon, bits 8 and 9 the default button; it then maps the clicked button back to its
// number. Both boxes pass their prompt through one line-break conversion, which replaces CR LF
// before a lone CR so that a pair gives one break, not two.
QString shown_text(const std::string& s)
{
    QString t = QString::fromStdString(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

struct BoxButton {
    const char* caption;
    QMessageBox::ButtonRole role;
    int answer;
};

const BoxButton kOk{"OK", QMessageBox::AcceptRole, kIdOk};
const BoxButton kCancel{"キャンセル", QMessageBox::RejectRole, kIdCancel};
const BoxButton kYes{"はい", QMessageBox::YesRole, kIdYes};
const BoxButton kNo{"いいえ", QMessageBox::NoRole, kIdNo};

// The default-button bits count in this order, and Cancel stays last so that run_message_box ends
// up with it as the escape answer.
std::vector<BoxButton> buttons_of(int style)
{
    switch (style & 7) {
    case kMbOkCancel: return {kOk, kCancel};
    case kMbYesNoCancel: return {kYes, kNo, kCancel};
    case kMbYesNo: return {kYes, kNo};
    default: return {kOk};
    }
}

QMessageBox::Icon icon_of(int style)
{
    switch (style & 0x70) {
    case kMbQuestion: return QMessageBox::Question;
    case kMbExclamation: return QMessageBox::Warning;
    case kMbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

QString box_title(const std::string& title)
{
    return title.empty() ? QStringLiteral("ZUV") : QString::fromStdString(title);
}

int run_message_box(QWidget* parent, const std::string& prompt, int style, const std::string& title)
{
    QMessageBox box(parent);
    box.setWindowTitle(box_title(title));
    box.setText(shown_text(prompt));
    box.setIcon(icon_of(style));
    std::vector<BoxButton> kinds = buttons_of(style);
    std::vector<std::pair<QAbstractButton*, int>> answers;
    // Esc and the close box answer Cancel; a box without Cancel answers OK or No.
    std::pair<QAbstractButton*, int> escape{nullptr, kIdOk};
    for (const BoxButton& k : kinds) {
        QPushButton* b = box.addButton(QString::fromUtf8(k.caption), k.role);
        answers.emplace_back(b, k.answer);
        if (k.answer == kIdCancel || k.answer == kIdNo || (k.answer == kIdOk && !escape.first))
            escape = {b, k.answer};
    }
    box.setEscapeButton(escape.first);
    // Style 292 is 256 + 32 + 4: 292 >> 8 is 1, so the second button, いいえ, becomes the default. An
    // index past the last button, such as 1 on a box with OK alone, sets no default here.
    std::size_t default_index = std::size_t((style >> 8) & 3);
    if (default_index < answers.size())
        box.setDefaultButton(static_cast<QPushButton*>(answers[default_index].first));
    box.exec();
    // Buttons are matched by pointer, since exec returns no standard button code for buttons added
    // with their own captions.
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [b, answer] : answers)
        if (b == clicked)
            return answer;
    return escape.second;
}

std::string run_input_box(QWidget* parent, const std::string& prompt, const std::string& title,
                          const std::string& default_text)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(box_title(title));
    dialog.setLabelText(shown_text(prompt));
    dialog.setTextValue(QString::fromStdString(default_text));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QString::fromUtf8("キャンセル"));
    // Cancelling and pressing OK on an empty field both give "", so the caller cannot tell them
    // apart.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

}  // namespace zuv::ui::qt
