// The one instance of the listing's state.
#include "listing/listing_state.h"

namespace zuv {

ListingState& listing()
{
    static ListingState state;
    return state;
}

void reset_listing() { listing() = ListingState{}; }

}  // namespace zuv
