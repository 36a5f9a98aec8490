// Building AssocExts from the system settings file.
#include "launch/assoc_exts.h"

#include "core/program_identity.h"
#include "listing/listing_model.h"
#include "platform/app_dir.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"
#include "platform/services.h"

namespace zuv {

// Reads the association section of the settings file and condenses it into one searchable string.
// extension_section_lines opens the file anew on each call, while LoadAssocExts leaves its result
// in the shared listing state, which does not follow later edits of the file by itself.
std::string system_settings_path()
{
    const std::string windir = platform::environment_variable("windir");
    if (windir.empty())
        return platform::program_file(program().AppDir, "win.ini");
    return platform::join_dos_path(platform::dos().accept_user_path(windir), "win.ini");
}

std::vector<std::string> extension_section_lines()
{
    std::vector<std::string> section;
    auto lines = platform::dos().read_text_lines(system_settings_path());
    if (!lines)
        return section;
    auto it = lines->begin();
    while (it != lines->end() && *it != "[Extensions]")
        ++it;
    if (it == lines->end())
        return section;
    // The first step passes the heading, whose own "[" would otherwise end the loop at once.
    for (++it; it != lines->end() && it->find('[') == std::string::npos; ++it)
        section.push_back(*it);
    return section;
}

void LoadAssocExts()
{
    std::string list = " ";
    for (const auto& line : extension_section_lines()) {
        const std::string upper = platform::ascii_upper(line);
        const auto eq = upper.find('=');
        list += ' ';
        if (eq != std::string::npos)
            list += upper.substr(0, eq + 1);
    }
    listing().set_assoc_exts(list);
}

}  // namespace zuv
