// Reading and changing the listing's rows in place.
#include "fileops/row_removal.h"

#include "listing/listing_model.h"
#include "voice/voice.h"

namespace zuv {

void take_row_out(int r)
{
    if (listing().NumRows() <= 1)
        play_clip_or_beep(Clip::hendesu);
    listing().remove_row(r);
}

}  // namespace zuv
