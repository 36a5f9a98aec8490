// Reading and changing the listing's rows in place.
#include "fileops/row_removal.h"

#include "fileops/fileops_messages.h"
#include "forms/form1.h"
#include "listing/listing_state.h"
#include "listing/row_address.h"
#include "voice/voice.h"

namespace zuv {

const std::string& row_file_name(int row)
{
    static const std::string none;
    const auto& names = listing().FileName;
    return row >= 0 && row < int(names.size()) ? names[std::size_t(row)] : none;
}

bool row_is_marked(int row) { return form1->Grid1.cell_text(row, 0) == "*"; }

void take_row_out(int r)
{
    auto& s = listing();
    auto& grid = form1->Grid1;
    if (s.NumRows <= 1) {
        s.NumRows = 0;
        s.NumMarked = 0;
        play_clip_or_beep(Clip::hendesu);
        grid.set_rows(1);
        grid.set_row(0);
        for (int col = 0; col < 5; ++col) {
            grid.set_col(col);
            grid.clear_cell_picture();
            grid.set_text(col == 2 ? fileops_text::kNothingFound : "");
        }
        return;
    }
    grid.remove_item(r);
    erase_row_entries(r);
    --s.NumRows;
}

}  // namespace zuv
