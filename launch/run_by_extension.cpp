// RunByExtension and the association search behind it.
#include "launch/run_by_extension.h"

#include "launch/assoc_exts.h"
#include "launch/current_row.h"
#include "launch/external_programs.h"
#include "launch/program_start_report.h"
#include "platform/dos_fs.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"
#include "platform/program_start.h"
#include "ui/dialogs.h"

namespace zuv {

namespace {

void run_program(const std::string& name)
{
    const std::string answer = ui::input_box(name + "を実行します", "ファイルの実行",
                                             platform::quote_argument(name));
    if (!answer.empty())
        (void)start_command(answer);
}

}  // namespace

std::optional<Association> find_association(const std::string& ext)
{
    // The "=" makes the whole extension match, so "DOC" does not find "DOCX=". Only the line is
    // upper-cased, so ext must already be in capitals.
    const std::string key = ext + "=";
    for (const auto& line : extension_section_lines()) {
        const std::string upper = platform::ascii_upper(line);
        if (upper.compare(0, key.size(), key) != 0)
            continue;
        const auto e = upper.find('=');
        const auto c = upper.find('^');
        if (c == std::string::npos || c < e)
            return Association{upper.substr(e + 1), false};
        // For "TXT=NOTEPAD.EXE ^.TXT" e is 3 and c is 16, so the 12 characters "NOTEPAD.EXE " are
        // taken, blank included.
        return Association{upper.substr(e + 1, c - e - 1), true};
    }
    return std::nullopt;
}

void RunByExtension(const std::string& ext)
{
    const std::string name = current_row_file_name();
    if (ext == "EXE" || ext == "COM") {
        run_program(name);
        return;
    }
    const std::optional<Association> association = find_association(ext);
    if (!association) {
        OpenWithViewer(name);
        return;
    }
    const std::string document = platform::with_trailing_backslash(platform::dos().current_directory()) +
                                 name;
    // A program text cut at "^" brings its own separator (the blank before the "^"); a
    // line without one still needs a blank before the document.
    std::string command = association->program;
    if (!association->cut_at_caret && !command.empty() && command.back() != ' ')
        command += ' ';
    command += platform::quote_argument(document);
    if (document_present(name, command))
        (void)start_command(command);
}

}  // namespace zuv
