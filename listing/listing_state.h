// The state of the current listing: its pattern, the per-row tables FileName and RowKey,
// the row and mark counters, what the listing was made with, and the association list
// that chooses the rows' pictures (built by launch/assoc_exts.cpp at start-up).
#pragma once

#include <string>
#include <vector>

namespace zuv {

struct ListingState {
    std::string FilePattern = "*.*";     // pattern of the next listing
    int NumRows = 0;
    std::vector<std::string> FileName;   // bare upper-case name; ".." for the parent row
    std::vector<std::string> RowKey;     // the 12-byte key the grid shows and comments use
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
