// Taking deleted or moved rows out of the listing on screen in place.
#pragma once

#include <string>

namespace zuv {

// Takes row r out of the listing: the rows after it move up, NumMarked follows and NumRows
// drops by one. The only row of a listing stays in the grid as the row "  ファイ
// ルが見つかりません" with NumRows 0, with the error clip (a beep with the voice off).
void take_row_out(int r);

}  // namespace zuv
