// The deletion loop of DeleteFiles, for the menu move too, which deletes only the rows its
// copy step copied.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// Where a deleted file goes first: nowhere (a plain delete), a copy into the "TRASH"
// directory, or the desktop's trash.
struct Trash {
    enum class Kind { None, Directory, Desktop } kind = Kind::None;
    std::string dir;  // Directory: the DOS path with its trailing "\"
};

// Reads DelFlag and sets it back to false: a plain delete when it was true, else "TRASH"
// or the desktop's trash.
Trash take_trash();

// After the question was answered Yes: deletes the file of the current row (`single`), or
// of every row r with selected[r] (rows of NumRows, in order), taking each row out of the
// listing. Stops at the first failure, which is reported; the hourglass is shown meanwhile.
void delete_rows(const Trash& trash, bool single, std::vector<bool> selected);

}  // namespace zuv
