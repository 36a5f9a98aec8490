// Each operation of another subsystem, called through its entry point.
#include "app/operations.h"

#include "app/listing_watch.h"
#include "archive/pack_files.h"
#include "archive/unpack_files.h"
#include "fileops/copy_files.h"
#include "fileops/delete_files.h"
#include "fileops/fileops_state.h"
#include "fileops/move_files.h"
#include "fileops/name_dialog.h"
#include "launch/external_programs.h"
#include "launch/run_by_extension.h"
#include "search/search_window.h"
#include "settings/options_dialog.h"
#include "titles/extract_titles.h"
#include "voice/about_box.h"

namespace zuv {

void op_copy_to_typed_dir() { CopyToTypedDir(); }
void op_delete_flagged() { fileops_state().DelFlag = true; DeleteFiles(); }
// Leaves DelFlag as it finds it, so the flag must be false on entry for the files to go to the
// trash; op_delete_flagged differs only in setting it first.
void op_delete_to_trash() { DeleteFiles(); }
void op_move_to_typed_dir() { MoveToTypedDir(); }
void op_file_name_dialog() { OpenFileNameDialog(); }
void op_copy_files(const std::string& preset) { CopyFiles(preset); }
// Does the move alone: unlike move_by_menu in menu_commands.cpp, it neither cancels a grid drag
// beforehand nor calls show_again afterwards.
void op_move_by_menu() { MoveByMenu(); }
void op_edit_current() { StartEditorOnCurrent(); }
void op_view_current() { StartViewerOnCurrent(); }
void op_file_manager() { StartFileManager(); }
void op_run_with_parameters(const std::string& prompt) { StartWithParameters(prompt); }
// Takes the extension, not the file name. open_current_row passes what row_extension returns, and
// turns to OpenWithViewer when that is empty.
void op_run_by_extension(const std::string& ext) { RunByExtension(ext); }
void op_open_with_viewer(const std::string& name) { OpenWithViewer(name); }
void op_pack() { PackFiles(); }
void op_unpack() { UnpackFiles(); }
void op_search()
{
    // This has to return first: inside a nested event loop follow_listed_directory would only hold
    // the change as pending.
    OpenSearchWindow();
    // Files the window deleted or copied into the directory on screen show at once.
    follow_listed_directory();
}
void op_options() { OpenOptionsDialog(); }
void op_extract_titles() { ExtractTitles(); }
void op_about() { OpenAboutBox(); }
void op_help() { OpenHelp(); }

}  // namespace zuv
