// Editing one comment of the listing on screen through the comment dialog Form2.
#pragma once

#include <functional>
#include <string>

namespace zuv {

// Opens Form2 modally on a comment: `comment` in the box and `file_name` in the label. OK
// hands the box's text to `keep`; キャンセル changes nothing. Nothing is written to the
// comment file here.
void edit_comment(const std::string& file_name, const std::string& comment, std::function<void(std::string)> keep);

}  // namespace zuv
