// Characters that a line of the CP932 comment file cannot carry, written as numeric
// references, so that every name keeps its own key and every comment its own text.
//
// A reference is "&#x", the code point in upper-case hexadecimal (four digits, more only
// when needed: "&#xD55C;", "&#x1F600;"), and ";". It stands for a character CP932 cannot
// hold, for a carriage return or line feed (which would end the line), and as "&#x0026;"
// for an "&" that would otherwise begin a reference. Only these are read back: any other
// "&" text, "&amp;", "&#x41;" or "&#xd55c;" among them, stays as it is written, so that
// every name and comment CP932 can hold is written and read exactly as before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuv {

// The length of the reference at the start of `text` (UTF-8 or CP932: a reference is ASCII
// either way), 0 when the text does not begin with one that is read back.
std::size_t reference_length(std::string_view text);

// The UTF-8 text with every character that needs one written as a reference: the result
// encodes to CP932 (an invalid UTF-8 byte becomes "?").
std::string with_references(std::string_view utf8);

// The UTF-8 text with its references read back.
std::string without_references(std::string_view utf8);

}  // namespace zuv
