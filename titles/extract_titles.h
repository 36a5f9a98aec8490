// Title extraction: comments for the marked word-processor documents (the current row when
// none is marked), taken from the titles stored inside them and put into the listed
// directory's "zuvi.dat" (replacing a line of the same key); the directory is then listed
// again so that they show.
#pragma once

namespace zuv {

// The J key of the grid and the menu command "ｺﾒﾝﾄ摘出(&J)".
void ExtractTitles();

}  // namespace zuv
