// The target directory of the search window's copy. The question is the target-directory
// dialog Form3 of the file operations, a folder of the same layer as this one, which this
// folder does not include: the program hands the dialog over at start-up (app/ wires
// AskTargetDir here), and tests hand over their own.
#pragma once

#include <functional>
#include <string>

namespace zuv {

// Shows the dialog on the drive of `preset` with `prompt` in its prompt label; the chosen
// directory, or "" when the user cancelled.
using TargetDirDialog = std::function<std::string(const std::string& preset, const std::string& prompt)>;

void set_copy_target_dialog(TargetDirDialog dialog);

// Asks the dialog; without one the refusal clip (or a beep) answers and the result is "".
std::string ask_copy_target(const std::string& preset, const std::string& prompt);

}  // namespace zuv
