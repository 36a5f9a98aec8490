// Rename and copy under a new name. The new name is a bare name in the listed directory:
// anything that would address another directory or a pattern is refused before the file
// system sees it.
#include "fileops/new_name.h"

#include <optional>

#include "fileops/error_report.h"
#include "fileops/fileops_messages.h"
#include "listing/change_drive.h"
#include "listing/listing_model.h"
#include "listing/listing_view.h"
#include "listing/row_address.h"
#include "platform/dos_fs.h"

namespace zuv {

namespace {

bool holds_only_blanks(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

bool valid_new_name(const std::string& name)
{
    if (holds_only_blanks(name) || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos)
            return false;
    return true;
}

// The refusals both effects share; the exact address of the current row's entry when it
// may go on.
std::optional<std::string> refusal_free_source(const std::string& name)
{
    const int row = current_row();
    const std::string n = listing().FileName(row);
    if (n == ".." || n.empty()) {
        report_failure(fileops_text::kParentNotRenamed);
        return std::nullopt;
    }
    if (!valid_new_name(name)) {
        report_failure(fileops_text::kNotAValidName);
        return std::nullopt;
    }
    return row_path(row);
}

}  // namespace

bool rename_current(const std::string& name)
{
    const std::optional<std::string> n = refusal_free_source(name);
    if (!n)
        return false;
    if (platform::Status renamed = platform::dos().rename(*n, name); !renamed) {
        report_failure(platform::system_error_text(renamed.error()));
        return false;
    }
    ChangeDrive("!");
    return true;
}

bool copy_current_as(const std::string& name)
{
    const std::optional<std::string> n = refusal_free_source(name);
    if (!n)
        return false;
    auto& fs = platform::dos();
    if (fs.same_file(*n, name)) {
        report_failure(fileops_text::kOntoItself);
        return false;
    }
    if (platform::Status copied = fs.copy_file(*n, name); !copied) {
        report_failure(copy_error_text(copied.error()));
        return false;
    }
    ChangeDrive("!");
    return true;
}

}  // namespace zuv
