// Each operation of another subsystem, called through its entry point; those not built
// yet refuse.
#include "app/operations.h"

#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/fileops_state.h"
#include "fileops/move_files.h"
#include "fileops/new_name.h"
#include "settings/options_dialog.h"
#include "titles/extract_titles.h"
#include "voice/about_box.h"
#include "fileops/target_dir.h"
#include "search/copy_target.h"
#include "search/search_window.h"
#include "voice/voice.h"

namespace zuv {

namespace {
void refuse() { play_clip_or_beep("dameyo_f.wav"); }
}  // namespace

void op_copy_to_typed_dir() { CopyToTypedDir(); }
void op_delete_flagged() { fileops_state().DelFlag = true; DeleteFiles(); }
void op_delete_to_trash() { DeleteFiles(); }
void op_move_to_typed_dir() { MoveToTypedDir(); }
void op_file_name_dialog() { OpenFileNameDialog(); }
void op_copy_files(const std::string& preset) { CopyFiles(preset); }
void op_move_by_menu() { MoveByMenu(); }
void op_edit_current() { refuse(); }
void op_view_current() { refuse(); }
void op_file_manager() { refuse(); }
void op_run_with_parameters(const std::string&) { refuse(); }
void op_run_by_extension(const std::string&) { refuse(); }
void op_open_with_viewer(const std::string&) { refuse(); }
void op_pack() { refuse(); }
void op_unpack() { refuse(); }
void op_search()
{
    set_copy_target_dialog([](const std::string& preset, const std::string& prompt) {
        return AskTargetDir(preset, prompt);
    });
    OpenSearchWindow();
}
void op_options() { OpenOptionsDialog(); }
void op_extract_titles() { ExtractTitles(); }
void op_about() { OpenAboutBox(); }
void op_help() { OpenHelp(); }

}  // namespace zuv
