// The per-directory comment file: choosing it, loading it into the comment tables, and
// matching listed rows to its entries.
//
// A line is a 12-byte key, one blank, and the comment; bytes 14 to 93 (80 CP932 bytes)
// are read back. The first entry with a key wins; matching uses an index so that a large
// file against a large listing stays linear.
#pragma once

#include <string>
#include <vector>

namespace zuv {

// "zuvi.dat" when it exists in the current directory; else AppDir + "zuviX.dat" on a
// network drive; else "zuvi.dat" (created by the first save).
std::string choose_comment_file();

// Loads the chosen file into CmtName/CmtText/CmtUsed (index 1..NumCmts) and sets NumCmts;
// NumCmts stays -1 when the file does not exist or cannot be read.
void load_comments();

// The key of a comment line and its comment: a line beginning with a quoted key (see
// comment_key.h) has that key, then one blank, then the comment; any other line has the
// key of its first 12 bytes and the comment of bytes 14 to 93. Comments are read back
// up to 80 CP932 bytes.
std::string comment_line_key(const std::string& line);
std::string comment_line_text(const std::string& line);

// Index from key to the first entry holding it, built after loading: an open-addressed
// table of entry numbers over the loaded keys, which must not change while it is used.
class CommentIndex {
public:
    void rebuild();
    // The entry for the key, or 0 when none; marks the entry used.
    int match(const std::string& key);

private:
    std::vector<int> m_first;   // entry numbers, 0 for a free place; the size a power of 2
};

}  // namespace zuv
