// Jumping the main window to a search result's directory.
#include "search/result_jump.h"

#include "comments/comment_tables.h"
#include "listing/list_directory.h"
#include "listing/listing_model.h"
#include "listing/save_comments.h"
#include "platform/dos_fs.h"
#include "platform/dos_path.h"
#include "search/result_file.h"

namespace zuv {

namespace {

// The save question when the listing's comments were changed; false when they could not
// be written (the caller goes no further, so that no edit is lost).
bool comments_saved() { return comment_tables().CommentsChanged <= 0 || AskSaveComments(); }

}  // namespace

std::string result_directory(const std::string& path) { return platform::dos_parent(path); }

bool jump_to_result(const std::string& path, const std::string& pattern)
{
    listing().set_file_pattern("*.*");
    if (!comments_saved())
        return false;
    if (path.empty())
        return true;
    if (!comments_saved())
        return false;
    listing().set_file_pattern(pattern);
    const std::string dir = result_directory(path);
    auto& fs = platform::dos();
    platform::Status moved = fs.change_drive(path.substr(0, 2));
    if (moved)
        moved = fs.change_directory(dir);
    if (!moved) {
        report_result_failure(dir, moved.error());
        return true;
    }
    ListDirectory(pattern);
    return true;
}

}  // namespace zuv
