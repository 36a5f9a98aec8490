// Questions about the rows of the listing on screen that the commands ask.
#pragma once

namespace zuv {

// The current cell is a file's name: column 1 of a listed row that is not a directory.
bool current_cell_is_file();

// The comment dialog on the row's comment: OK sets the row's comment, counted in
// CommentsChanged even when the text stays; キャンセル changes nothing.
void edit_row_comment(int row);

// Sizes and dates of the rows first..last (clamped to the listing) on demand.
void complete_sizes_and_dates(int first, int last);

}  // namespace zuv
