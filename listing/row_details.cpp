// Filling the size and date columns of one row.
#include "listing/row_details.h"

#include <cstdio>

#include "listing/listing_model.h"
#include "listing/row_address.h"

namespace zuv {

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
    if (!s.has_row(row))
        return;
    RowDetails details;
    if (s.kind(row) == RowKind::Parent) {
        details.size = RowDetails::Size::Directory;
        s.set_details(row, details);
        return;
    }
    auto& fs = platform::dos();
    const std::string name = row_path(row);
    // A directory is "< DIR > " when the directory bit is its only attribute but the hidden
    // one, which every name beginning with "." carries.
    auto attributes = fs.attributes(name);
    if (attributes && (*attributes & ~platform::kAttrHidden) == platform::kAttrDirectory) {
        details.size = RowDetails::Size::Directory;
    } else if (auto length = fs.file_length(name)) {
        details.size = RowDetails::Size::Length;
        details.length = *length;
    }
    if (auto when = fs.file_date_time(name)) {
        details.has_date = true;
        details.date = *when;
    }
    s.set_details(row, details);
}

}  // namespace zuv
