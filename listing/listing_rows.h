// Questions about the rows of the listing on screen that the commands ask.
#pragma once

namespace zuv {

// A parent or directory row: its mark column holds one blank, which only the listing
// writes there (a file's name may well contain "[").
bool is_directory_row(int row);

// The current cell is a file's name: column 1 of a listed row that is not a directory.
bool current_cell_is_file();

// Marks: toggles the mark of a file row ("" and "*"), keeping NumMarked; a directory row
// stays as it is.
void toggle_mark(int row);

// Sizes and dates of the rows first..last (clamped to the listing) on demand.
void complete_sizes_and_dates(int first, int last);

}  // namespace zuv
