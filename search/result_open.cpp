// Starting a search result: the program itself, its association, or the text editor.
#include "search/result_open.h"

#include "launch/assoc_exts.h"
#include "launch/program_start_report.h"
#include "platform/dos_names.h"
#include "platform/program_start.h"

namespace zuv {

namespace {

// The text after the first "." of the name; "" when it has none.
std::string extension_of(const std::string& name)
{
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : platform::ascii_upper(name.substr(dot + 1));
}

// The program text of the first association line of `ext`; nullopt when none matches.
std::optional<std::string> associated_program(const std::string& ext)
{
    if (ext.empty())
        return std::nullopt;
    const std::string key = ext + "=";
    for (const std::string& raw : extension_section_lines()) {
        const std::string line = platform::ascii_upper(raw);
        if (line.compare(0, key.size(), key) != 0)
            continue;
        const std::size_t equals = key.size() - 1;
        const std::size_t caret = line.find('^');
        // A line without "^" gives everything after its "=".
        if (caret == std::string::npos || caret < equals)
            return line.substr(equals + 1);
        return line.substr(equals + 1, caret - equals - 1);
    }
    return std::nullopt;
}

}  // namespace

std::string result_command_line(const ResultFile& file)
{
    const std::string argument = platform::quote_argument(file.path());
    if (platform::ascii_upper(file.shown).find(".EXE") != std::string::npos)
        return argument;
    if (const auto program = associated_program(extension_of(file.name())))
        return *program + argument;
    return "notepad.exe " + argument;
}

bool open_search_result(const ResultFile& file) { return start_command(result_command_line(file)); }

}  // namespace zuv
