// What kind of archive a file is, told by its content. LHA archives (also self-extracting
// ones) go to liblha.so; a file that libarchive reads as ZIP, 7z, tar (plain or compressed
// with gzip, bzip2, xz, lzma, zstd, lz4 or compress), cpio, ISO 9660, CAB or RAR goes to
// libarchive; anything else, also a file that cannot be read, goes to liblha.so as before,
// which reports it.
#pragma once

#include <string>

struct archive;

namespace zuv {

enum class ArchiveKind { lha, libarchive };

ArchiveKind archive_kind(const std::string& host_path);

// A libarchive reader of the formats and filters above (never the LHA one), or nullptr.
struct archive* new_archive_reader();

}  // namespace zuv
