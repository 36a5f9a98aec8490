// Editing one comment of the listing on screen through the comment dialog Form2.
#pragma once

#include <string>

namespace zuv {

// Opens Form2 modally on the grid's current row: its comment (column 2) in the box and
// `file_name` in the label. OK counts one change and writes the box into the row's comment
// cell; キャンセル changes nothing. Nothing is written to the comment file here.
void edit_comment(const std::string& file_name);

}  // namespace zuv
