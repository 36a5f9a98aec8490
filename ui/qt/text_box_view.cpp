// The text box view: a line edit whose typing goes through the model (key press, maximum
// length, change event), so the model's text and selection are always the truth.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/form.h"
#include "ui/qt/control_views.h"
#include "ui/qt/input_codes.h"
#include "ui/text_box.h"

namespace zuv::ui::qt {

namespace {

// UTF-16 index of code point `n` in `s`, and back.
int utf16_index(const QString& s, int n)
{
    int i = 0;
    for (; i < s.size() && n > 0; --n)
        i += s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    return i;
}

int code_points(const QString& s, int utf16)
{
    int n = 0;
    for (int i = 0; i < utf16 && i < s.size(); ++i)
        if (!s.at(i).isLowSurrogate())
            ++n;
    return n;
}

class TextEdit : public QLineEdit {
public:
    TextEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), m_box(box)
    {
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (m_syncing)
                return;
            m_box.user_set_text(t.toStdString());
            store_selection();
            show_model();
        });
        connect(this, &QLineEdit::selectionChanged, this, [this] { store_selection(); });
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] { store_selection(); });
    }

    // Writes the model's text and selection into the widget; nothing while the widget's
    // own selection is being stored into the model.
    void show_model()
    {
        if (m_syncing)
            return;
        m_syncing = true;
        QString t = QString::fromStdString(m_box.text());
        if (t != text())
            setText(t);
        int start = utf16_index(t, m_box.sel_start());
        int end = utf16_index(t, m_box.sel_start() + m_box.sel_length());
        if (end > start)
            setSelection(start, end - start);
        else
            setCursorPosition(start);
        m_syncing = false;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        std::string typed;
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With a default button the window's Enter presses it instead. Without one the
            // box's key press answers Enter alone: a handler that moved the focus onto a
            // button must not have the window press that button with the same key.
            if (m_box.form().default_button()) {
                e->ignore();
                return;
            }
            type("\r");
            e->accept();
            return;
        case Qt::Key_Escape:
            if (!m_box.form().cancel_button())
                type("\x1b");
            e->ignore();
            return;
        case Qt::Key_Backspace: type("\b"); return;
        default: break;
        }
        bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        QString t = e->text();
        if (!command && !t.isEmpty() && t.at(0).isPrint()) {
            type(t.toStdString());
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        QInputMethodEvent preedit(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&preedit);
        type(e->commitString().toStdString());
    }

    // The model took the focus already (and ran got-focus, which may select the text);
    // the line edit's own focus handling must not undo that selection.
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        show_model();
    }

private:
    void type(const std::string& chars)
    {
        store_selection();
        m_box.user_type(chars);
        show_model();
    }

    void store_selection()
    {
        if (m_syncing)
            return;
        m_syncing = true;
        const QString t = text();
        int start = hasSelectedText() ? selectionStart() : cursorPosition();
        int length = hasSelectedText() ? int(selectedText().size()) : 0;
        int cp_start = code_points(t, start);
        int cp_length = code_points(t, start + length) - cp_start;
        if (cp_start != m_box.sel_start() || cp_length != m_box.sel_length()) {
            m_box.set_sel_start(cp_start);
            m_box.set_sel_length(cp_length);
        }
        m_syncing = false;
    }

    TextBox& m_box;
    bool m_syncing = false;
};

class TextBoxView : public ControlView {
public:
    TextBoxView(TextBox& c, TextEdit* w) : ControlView(c, w), m_edit(w) { deliver_mouse(w, {}); }
    void apply(Property what) override
    {
        if (what == Property::Caption || what == Property::Selection)
            m_edit->show_model();
        else
            ControlView::apply(what);
    }
    bool focusable() const override { return true; }

private:
    TextEdit* m_edit;
};

}  // namespace

std::unique_ptr<ControlView> make_text_box_view(Control& c, QWidget* parent)
{
    auto& box = static_cast<TextBox&>(c);
    return std::make_unique<TextBoxView>(box, new TextEdit(box, parent));
}

}  // namespace zuv::ui::qt
