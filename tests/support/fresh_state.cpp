// Resetting the state of every owner at once.
#include "fresh_state.h"

#include "comments/comment_dialog_state.h"
#include "comments/comment_tables.h"
#include "core/program_identity.h"
#include "fileops/fileops_state.h"
#include "listing/listing_model.h"
#include "settings/settings_state.h"
#include "toolbar/drive_slots.h"

namespace zuv::testing {

// Calls the reset function of seven state owners in turn. Program-wide state whose reset is not
// reached from here would carry over from one test to the next.
void reset_all_state()
{
    reset_program();
    reset_settings();
    reset_listing();
    reset_comment_tables();
    reset_comment_dialog_state();
    reset_drive_slots();
    reset_fileops_state();
}

}  // namespace zuv::testing
