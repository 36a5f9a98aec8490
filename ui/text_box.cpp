// The text box: its text with the change event, the selection counted in characters, and
// typing as the user does it (key press first, then the maximum length).
#include "ui/text_box.h"

#include <algorithm>

namespace zuv::ui {

namespace {

// Byte offset of the character `n` (UTF-8 code points); the text's size past the end.
std::size_t byte_offset(std::string_view text, int n)
{
    // Each pass steps over one lead byte and then its continuation bytes (10xxxxxx), so the offset
    // never lands inside a character. For "aあ", n = 2 goes 0, 1, 4; n of zero or less gives 0.
    std::size_t i = 0;
    for (; i < text.size() && n > 0; --n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

int characters(std::string_view text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The code point of one UTF-8 character.
int code_point(std::string_view ch)
{
    // The byte count alone picks the decoding, so `ch` must hold exactly one whole character. E3
    // 81 82 gives 3<<12 | 1<<6 | 2 = 0x3042.
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(ch[i]); };
    if (ch.size() == 1)
        return b(0);
    if (ch.size() == 2)
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (ch.size() == 3)
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

std::string utf8(int cp)
{
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

void TextBox::set_caption(const std::string& text)
{
    // Setting the same text again leaves the selection alone and runs no change handler.
    if (text == caption())
        return;
    store_caption(text);
    // Collapsed before fire_change(), so the handler sees a selection that fits the new text.
    m_sel_start = 0;
    m_sel_length = 0;
    changed(Property::Selection);
    fire_change();
}

int TextBox::length() const { return characters(caption()); }

void TextBox::set_sel_start(int start)
{
    m_sel_start = std::clamp(start, 0, length());
    m_sel_length = 0;
    changed(Property::Selection);
}

void TextBox::set_sel_length(int length)
{
    // Limited to what follows the start: with 5 characters and start 3, a length of 10 becomes 2.
    m_sel_length = std::clamp(length, 0, this->length() - m_sel_start);
    changed(Property::Selection);
}

std::string TextBox::selected_text() const
{
    std::size_t from = byte_offset(caption(), m_sel_start);
    std::size_t to = byte_offset(caption(), m_sel_start + m_sel_length);
    return caption().substr(from, to - from);
}

void TextBox::user_type(std::string_view chars)
{
    std::size_t i = 0;
    while (i < chars.size()) {
        // byte_offset() measures within the remainder, so adding `i` makes it a position in
        // `chars`.
        std::size_t next = byte_offset(chars.substr(i), 1) + i;
        std::string_view ch = chars.substr(i, next - i);
        i = next;
        int key = code_point(ch);
        fire_key_press(key);
        // These keys have already reached the key press handler; they only insert nothing.
        if (key == 0 || key == 9 || key == 13 || key == 27)
            continue;
        // Backspace without a selection selects the character before the caret, then deletes it as
        // a selection. It comes before the length check, so it works in a full text.
        if (key == 8) {
            if (m_sel_length == 0 && m_sel_start > 0) {
                m_sel_start -= 1;
                m_sel_length = 1;
            }
            insert_at_selection("");
            continue;
        }
        // Selected characters are about to be replaced and don't count: 5 characters with 2
        // selected leave room under a maximum of 5. Later characters still go through, as a
        // backspace may make room.
        if (m_max_length > 0 && length() - m_sel_length >= m_max_length)
            continue;
        insert_at_selection(key == code_point(ch) ? std::string(ch) : utf8(key));
    }
}

void TextBox::insert_at_selection(std::string_view character)
{
    const std::string& text = caption();
    std::size_t from = byte_offset(text, m_sel_start);
    std::size_t to = byte_offset(text, m_sel_start + m_sel_length);
    std::string replaced = text.substr(0, from) + std::string(character) + text.substr(to);
    int caret = m_sel_start + characters(character);
    // Compared before store_caption(), because `text` refers to the caption itself.
    bool differs = replaced != text;
    store_caption(replaced);
    m_sel_start = caret;
    m_sel_length = 0;
    changed(Property::Selection);
    if (differs)
        fire_change();
}

void TextBox::user_set_text(const std::string& text, int caret)
{
    std::string kept = text;
    // The limit counts characters, so the cut is converted to bytes.
    if (m_max_length > 0 && characters(text) > m_max_length)
        kept = text.substr(0, byte_offset(text, m_max_length));
    bool differs = kept != caption();
    store_caption(kept);
    // length() must measure the stored text, so this follows store_caption().
    m_sel_start = std::clamp(caret < 0 ? m_sel_start : caret, 0, length());
    m_sel_length = 0;
    changed(Property::Selection);
    if (differs)
        fire_change();
}

void TextBox::save_design()
{
    Control::save_design();
    m_design_max_length = m_max_length;
}

void TextBox::restore_design()
{
    Control::restore_design();
    m_max_length = m_design_max_length;
    // The selection is not saved with the design; it returns to the start.
    m_sel_start = 0;
    m_sel_length = 0;
}

}  // namespace zuv::ui
