// Each operation of another subsystem, called through its entry point; those not built
// yet refuse.
#include "app/operations.h"

#include "voice/voice.h"

namespace zuv {

namespace {
void refuse() { play_clip_or_beep("dameyo_f.wav"); }
}  // namespace

void op_copy_to_typed_dir() { refuse(); }
void op_delete_flagged() { refuse(); }
void op_delete_to_trash() { refuse(); }
void op_move_to_typed_dir() { refuse(); }
void op_file_name_dialog() { refuse(); }
void op_copy_files(const std::string&) { refuse(); }
void op_move_by_menu() { refuse(); }
void op_edit_current() { refuse(); }
void op_view_current() { refuse(); }
void op_file_manager() { refuse(); }
void op_run_with_parameters(const std::string&) { refuse(); }
void op_run_by_extension(const std::string&) { refuse(); }
void op_open_with_viewer(const std::string&) { refuse(); }
void op_pack() { refuse(); }
void op_unpack() { refuse(); }
void op_search() { refuse(); }
void op_options() { refuse(); }
void op_extract_titles() { refuse(); }
void op_about() { refuse(); }
void op_help() { refuse(); }

}  // namespace zuv
