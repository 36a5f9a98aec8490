// Opening an archive named on the command line, and the walk over its members that every
// reading command shares: damage and truncation are reported as errors, never taken for
// the end of the archive.
#pragma once

#include <functional>
#include <string>

#include "lha/archive_file.h"
#include "lha/header_reader.h"
#include "lha/report.h"

namespace zuv::lha {

// Opens the archive named by a DOS name ("" + ".LZH" tried when the name has no extension
// and does not exist); reports and returns false when it cannot.
bool open_named_archive(const std::string& dos_name, ArchiveFile& archive, Report& report);

// Calls `visit` for every member in order. Returns false, after reporting it, when the
// archive is damaged or truncated or the file holds nothing but zero bytes (more than the
// end mark alone: no archive; errors), or when data follows its end mark (a
// warning: the members may all be there, but whatever follows is not read); the members
// before the damage have been visited.
bool walk_members(const ArchiveFile& archive, const std::string& shown_name, Report& report,
                  const std::function<void(const MemberHeader&)>& visit);

}  // namespace zuv::lha
