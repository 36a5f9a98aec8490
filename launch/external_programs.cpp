// Starts of the viewer, the editor, the file manager and of a command line the user edits.
#include "launch/external_programs.h"

#include "launch/current_row.h"
#include "launch/program_start_report.h"
#include "listing/listing_rows.h"
#include "platform/program_start.h"
#include "settings/settings_state.h"
#include "ui/dialogs.h"
#include "voice/voice.h"

namespace zuv {

namespace {

// The row's kind decides (listing_rows.h): a file's name may well hold "[".
void start_on_current(const std::string& program)
{
    if (!current_cell_is_file()) {
        play_clip_or_beep(Clip::dameyo);
        return;
    }
    (void)start_on_document(program, current_row_file_name());
}

}  // namespace

void StartEditorOnCurrent() { start_on_current(settings().EditorProg); }

void StartViewerOnCurrent() { start_on_current(settings().ViewerProg); }

void StartFileManager() { (void)start_command(settings().FileManProg); }

void StartWithParameters(const std::string& prompt)
{
    const std::string name = current_row_file_name();
    const std::string answer = ui::input_box(prompt, "実行", platform::quote_argument(name));
    if (!answer.empty())
        (void)start_command(answer);
}

void OpenWithViewer(const std::string& name) { (void)start_on_document(settings().ViewerProg, name); }

}  // namespace zuv
