// What the file operations read from and change in the listing on screen: the file of a
// row, its mark, and taking deleted or moved rows out of the listing in place.
#pragma once

#include <string>

namespace zuv {

// FileName(row) of the listing: the name every operation addresses the row's file by.
std::string row_file_name(int row);
bool row_is_marked(int row);

// Takes row r out of the listing: the rows after it move up, NumMarked follows and NumRows
// drops by one. The only row of a listing stays in the grid as the row "  ファイ
// ルが見つかりません" with NumRows 0, with the error clip (a beep with the voice off).
void take_row_out(int r);

}  // namespace zuv
