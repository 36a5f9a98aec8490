// The per-directory comment file: choosing it, loading it, and matching listed rows to
// its entries (the line format is comment_line.h's).
//
// The first line of a key wins. The file is held as its bytes with an index of the first
// line of each key that can match a row, so that the memory stays within about twice the
// file's size however many lines it has, and matching a large file against a large listing
// stays linear.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comments/line_key_set.h"

namespace zuv {

// "zuvi.dat" when it exists in the current directory; else AppDir + "zuviX.dat" on a
// network drive; else "zuvi.dat" (created by the first save).
std::string choose_comment_file();

class CommentIndex {
public:
    // Reads the file named by CommentFile when it exists and sets NumCmts to its line
    // count (-1 when there is none or it cannot be read). A file over the size limit is
    // told to the user by name and not read: TooLarge is set and NumCmts stays -1.
    void load();
    // The first line of the key (CP932 bytes, no line end: the row shows its
    // comment_line_text), or an empty view (data() null) when none; valid while the index
    // lives. A matched key and its line are copied into the tables' Listed for the save.
    std::string_view match(const std::string& key);

private:
    std::string m_bytes;
    std::optional<LineKeySet> m_lines;  // over m_bytes
};

}  // namespace zuv
