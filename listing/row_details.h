// Sizes and dates of listed rows, asked of the file system at the row's exact address
// (row_address.h).
#pragma once

#include <string>

#include "platform/dos_fs.h"

namespace zuv {

// "yy/mm/dd hh:mm".
std::string format_listing_date(const platform::DosDateTime& t);

// Columns 3 and 4 of a row: "< DIR > " for the parent row and for entries whose attribute
// is exactly the directory bit, else the length; the date for every row but the parent.
// A row whose entry has gone meanwhile keeps both cells empty.
void fill_size_and_date(int row);

}  // namespace zuv
