// One line of a comment file, on its CP932 bytes: its key, the comment the grid shows, and
// the line written for a key and a comment.
//
// A line beginning with a whole quoted key (comment_key.h) has that key, then one blank,
// then the comment; any other line has the key of its first 12 bytes and the comment from
// its 14th byte. A double-byte character is never split: one whose lead byte is the 12th
// byte leaves an 11-byte key. The comment shown is up to 80 bytes of the line, never
// splitting a character or a reference, with the references read back (see
// comment_references.h). Keys are compared as written (UTF-8), references and all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuv {

// The end of a quoted key at the start of the line (one past its closing quote), or 0
// when the line does not begin with a whole quoted key.
std::size_t quoted_key_end(std::string_view line);

std::string comment_line_key(std::string_view line);
// The bytes of the line's key, of which comment_line_key is the UTF-8 text.
std::string_view comment_line_key_bytes(std::string_view line);
std::string comment_line_text(std::string_view line);

// True when a line of that key may match a listed row: a quoted key, or a 12-byte one.
bool key_can_match(std::string_view line);

// The CP932 bytes of the line for a key (as comment_key.h makes it) and a comment: key,
// one blank, comment, every character of the comment that needs one written as a reference.
std::string comment_line(std::string_view key, std::string_view text);

// Calls `each(line)` for every line of a file's bytes, each without its line end (LF or
// CR LF); a last line without a line end counts, an empty rest after the last one does not.
template <class F>
void for_each_line(std::string_view bytes, F each)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        each(line);
    }
}

}  // namespace zuv
