// Filling the size and date columns of one row.
#include "listing/row_details.h"

#include <cstdio>

#include "listing/listing_model.h"
#include "listing/row_address.h"

namespace zuv {

std::string format_listing_date(const platform::DosDateTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d", t.year % 100, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

void fill_size_and_date(int row)
{
    auto& s = listing();
    if (!s.has_row(row))
        return;
    RowDetails details;
    if (s.kind(row) == RowKind::Parent) {
        details.size = RowDetails::Size::Directory;
        s.set_details(row, details);
        return;
    }
    const std::string name = row_path(row);
    // A directory is "< DIR > ": the directory bit is then its only attribute but the
    // hidden one, which every name beginning with "." carries.
    if (auto entry = platform::dos().entry_details(name)) {
        if (entry->directory) {
            details.size = RowDetails::Size::Directory;
        } else {
            details.size = RowDetails::Size::Length;
            details.length = entry->length;
        }
        details.has_date = true;
        details.date = entry->modified;
    }
    s.set_details(row, details);
}

}  // namespace zuv
