// The unpack of each archive: an LHA call for LHA archives (and for anything that no
// reader takes, which liblha.so then reports), an extraction through libarchive for the
// other kinds (archive_kind.h). All run one after the other, in the order given, off the
// user-interface thread under the wait window, which shows how far a large archive has
// come.
#pragma once

#include <string>
#include <vector>

#include "archive/archive_kind.h"
#include "archive/lha_calls.h"

namespace zuv {

struct UnpackCall {
    std::string archive;                  // the name as the row holds it
    ArchiveKind kind = ArchiveKind::lha;
    // The LHA call "x " + archive + " " + destination (names holding blanks quoted); every
    // unpack's result and report go here.
    LhaCall lha{""};
    std::string host_archive, host_destination;
};

// The calls for the archives `names` (relative to the current directory) into the DOS
// directory `destination` (ending in "\"), each one's kind told by its content.
std::vector<UnpackCall> unpack_calls(const std::vector<std::string>& names, const std::string& destination);

bool any_lha_call(const std::vector<UnpackCall>& calls);

// Runs every call; `library` is used only for the LHA ones (and may be nullptr when there
// are none). Each call's result and report end up in its `lha`.
void run_unpack_calls(const platform::LhaLibrary* library, std::vector<UnpackCall>& calls, const std::string& text);

// The wait window's line while an archive of `size` bytes has been read up to `read`:
// `text` alone below 1 MB.
std::string unpack_progress_text(const std::string& text, std::uint64_t read, std::uint64_t size);

}  // namespace zuv
