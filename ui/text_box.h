// The one-line text box: its text is the control's caption; a maximum length in
// characters (0 = none) that limits typing; the selection (start and length in
// characters); the change event after every change of the text, by the user or by code.
#pragma once

#include <string>
#include <string_view>

#include "ui/control.h"

namespace zuv::ui {

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index, Control* container)
        : Control(form, ControlKind::TextBox, std::move(name), index, container)
    {
    }

    const std::string& text() const { return caption(); }
    void set_text(const std::string& text) { set_caption(text); }
    // Sets the text; when it differs, the selection collapses to the start and on_change runs.
    void set_caption(const std::string& text) override;

    int max_length() const { return m_max_length; }
    void set_max_length(int characters) { m_max_length = characters; }

    // Selection in characters (UTF-8 code points), clamped to the text. Setting the start
    // empties the selection, as SelStart does.
    int sel_start() const { return m_sel_start; }
    int sel_length() const { return m_sel_length; }
    void set_sel_start(int start);
    void set_sel_length(int length);
    std::string selected_text() const;
    int length() const;  // characters

    // The user types `characters`: each character goes through on_key_press (which may
    // replace it, or drop it with 0), then replaces the selection, unless the text already
    // holds max_length() characters. Enter (13), Esc (27) and Tab (9) are not inserted.
    void user_type(std::string_view characters);
    // The user's edit that gives the whole new text at once (a paste, the Delete key), cut
    // to max_length(); the caret goes to `caret` (characters), or stays where it was (within
    // the new text) when -1. on_change runs when the text differs.
    void user_set_text(const std::string& text, int caret = -1);

    void save_design() override;
    void restore_design() override;

private:
    void insert_at_selection(std::string_view character);

    int m_max_length = 0;
    int m_sel_start = 0, m_sel_length = 0;
    int m_design_max_length = 0;
};

}  // namespace zuv::ui
