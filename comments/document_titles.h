// The titles stored inside word-processor documents, read for their comment lines.
//
// Two kinds are understood, by the name: a name containing ".J" holds its title in bytes 65
// to 144 (counted from 1) up to the first byte 0; a name containing ".DOC" holds
// length-prefixed texts in its last 256 bytes, the first of which that is not a template
// name (".DOT") is the title and the next one follows it after two blanks. Titles are
// CP932 bytes, as the document holds them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

// How much of a J document's start holds its title: bytes 65 to 144.
inline constexpr std::size_t kJHeadLength = 144;
// How much of a DOC document's end holds its texts.
inline constexpr std::size_t kDocTailLength = 256;

bool is_j_document(std::string_view file_name);    // ".J" in the name, letters without case
bool is_doc_document(std::string_view file_name);  // ".DOC" in the name, letters without case

// The title from a J document's first 144 bytes (`head`; fewer when the file is shorter):
// of bytes 65 to 144, those before the first 0, or all of them when there is none. ""
// gives no comment line.
std::string j_title(std::string_view head);

// The title from a DOC document's last 256 bytes: the first stored text that is not a
// template name, two blanks, the text stored after it. nullopt gives no comment line: a
// tail shorter than 256 bytes, a first carriage return at position 251 or later, or texts
// whose positions run past the end of the tail.
std::optional<std::string> doc_title(std::string_view tail);

}  // namespace zuv
