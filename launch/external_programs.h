// The external programs of the settings: the viewer and the editor on the current file,
// the file manager on its own, the current file started with parameters the user adds,
// and the viewer on a given name. Every failed start is reported (program_start_report.h).
#pragma once

#include <string>

namespace zuv {

// Key E, mnEdit: EditorProg + " " + the current row's name, when the current cell is a
// file's name (column 1 of a row that is neither a directory nor the parent); otherwise
// the refusal clip "dameyo_f.wav" or a beep.
void StartEditorOnCurrent();
// Key V, mnView: the same with ViewerProg.
void StartViewerOnCurrent();
// Key F, mnFileM: FileManProg alone, whatever the current cell.
void StartFileManager();
// Keys X and R, mnRun: the input box titled "実行" with `prompt` and the current row's name;
// a non-empty answer is started as a command line.
void StartWithParameters(const std::string& prompt);
// ViewerProg + " " + name, without the cell test (files without an extension or without
// an association).
void OpenWithViewer(const std::string& name);

}  // namespace zuv
