// Filling the size and date columns of one row.
#include "listing/row_details.h"

#include <cstdio>

#include "forms/form1.h"
#include "listing/listing_state.h"
#include "listing/row_address.h"

namespace zuv {

namespace {
const char kDirText[] = "< DIR > ";
}

std::string format_listing_date(const platform::DosDateTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d", t.year % 100, t.month, t.day,
                  t.hour, t.minute);
    return text;
}

void fill_size_and_date(int row)
{
    auto& s = listing();
    auto& grid = form1->Grid1;
    auto& fs = platform::dos();
    const std::string name = row_path(row);
    grid.set_row(row);
    grid.set_col(3);
    if (s.FileName[row] == "..") {
        grid.set_text(kDirText);
        grid.set_col(4);
        grid.set_text("");
        return;
    }
    // A directory is "< DIR > ": the directory bit is then its only attribute but the
    // hidden one, which every name beginning with "." carries.
    auto details = fs.entry_details(name);
    if (details && details->directory)
        grid.set_text(kDirText);
    else
        grid.set_text(details ? std::to_string(details->length) : "");
    grid.set_col(4);
    grid.set_text(details ? format_listing_date(details->modified) : "");
}

}  // namespace zuv
