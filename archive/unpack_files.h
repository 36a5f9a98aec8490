// Unpacking archives (key U, mnUnpack): the current row's archive when nothing is marked,
// else every marked archive in row order, one unpack each (a call of liblha.so for an LHA
// archive, libarchive for the other kinds), into a directory picked in the
// target-directory dialog Form3 (fileops/target_dir_dialog.h). The success message comes only when
// every call did everything; otherwise the reports of the calls that did not are shown
// with the error clip. Then the directory is listed again.
//
// Each archive's kind is told by its content (archive_kind.h); anything that no reader
// takes goes to liblha.so, which then reports it. The unpacks run one after the other, in
// the order given, off the user-interface thread under the wait window, which shows how far
// a large archive has come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_kind.h"
#include "archive/lha_calls.h"

namespace zuv {

void UnpackFiles();

// UnpackFiles with the library `load` gives, loaded after the destination is picked when
// an archive needs it.
void unpack_files_with(LhaLoader load);

// The archives: the current row's name, or every marked row's name in row order.
std::vector<std::string> unpack_archive_names();

struct UnpackCall {
    std::string archive;  // the name as the row holds it
    ArchiveKind kind = ArchiveKind::lha;
    // The LHA call "x " + archive + " " + destination (names holding blanks quoted); every
    // unpack's result and report go here.
    LhaCall lha{""};
    std::string host_archive, host_destination;
};

// The calls for the archives `names` (relative to the current directory) into the DOS
// directory `destination` (ending in "\"), each one's kind told by its content.
std::vector<UnpackCall> unpack_calls(const std::vector<std::string>& names, const std::string& destination);

// The wait window's line while an archive of `size` bytes has been read up to `read`:
// `text` alone below 1 MB.
std::string unpack_progress_text(const std::string& text, std::uint64_t read, std::uint64_t size);

}  // namespace zuv
