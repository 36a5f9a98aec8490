// Reading and changing the listing's rows in place.
#include "fileops/row_removal.h"

#include "listing/listing_model.h"
#include "voice/voice.h"

namespace zuv {

std::string row_file_name(int row) { return listing().FileName(row); }

bool row_is_marked(int row) { return listing().is_marked(row); }

void take_row_out(int r)
{
    if (listing().NumRows() <= 1)
        play_clip_or_beep(Clip::hendesu);
    listing().remove_row(r);
}

}  // namespace zuv
