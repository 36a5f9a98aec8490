// Asking for a target directory with Form3, for the callers that want its result only
// (the copy, the unpack command, the search window's copy).
#pragma once

#include <string>

namespace zuv {

inline constexpr const char* kTargetLabelCopy = "コピー先";
inline constexpr const char* kTargetLabelUnpack = "解凍先";

// Opens Form3 on the drive of `preset` (a drive, or a drive and directory: only its drive
// letter counts) with `prompt` in its prompt label (two lines fit; "\r\n" breaks them) and
// `target_label` beside the text box, shows it modally and returns TargetDir: the chosen
// directory as the text box held it, or "" when the user cancelled or closed the window.
std::string AskTargetDir(const std::string& preset, const std::string& prompt,
                         const std::string& target_label = kTargetLabelCopy);

}  // namespace zuv
