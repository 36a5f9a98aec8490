// The state of the current listing: its pattern, the per-row tables (FileName, RowKey, the
// names on disk), the row and mark counters, what the listing was made with, and the association list
// that chooses the rows' pictures (built by launch/assoc_exts.cpp at start-up).
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct ListingState {
    std::string FilePattern = "*.*";     // pattern of the next listing
    int NumRows = 0;
    // Bare upper-case name; ".." for the parent row; a long name, or a name with a case
    // twin, as spelled on disk; the alias of a name a DOS path cannot carry.
    std::vector<std::string> FileName;
    std::vector<std::string> RowKey;     // the 12-byte key the grid shows and comments use
    // The entry's name exactly as it stands on disk (".." for the parent row): what its
    // copy is called at a target and what questions and messages name.
    std::vector<std::string> HostName;
    // The directory holds another entry whose name differs from this one only in ASCII
    // letter case: the row is addressed by its exact name and, unless it is the first of
    // them in row order, keyed as a long name.
    std::vector<char> CaseTwin;
    std::string ListedHostDir;           // host path of the listed directory
    int NumMarked = 0;
    int ListedAttr = 0;                  // the ListAttr and pattern the listing was made with
    std::string ListedPattern = "*.*";
    std::string AssocExts;               // " " + " EXT=" for every association line
};

// The one instance for the run.
inline ListingState& listing()
{
    static ListingState instance;
    return instance;
}
// Back to the state before the first listing.
inline void reset_listing() { listing() = ListingState{}; }

}  // namespace zuv
