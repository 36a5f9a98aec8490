// Command lines and what starting one would run: the split at blanks with double quotes,
// the quoting of a single argument, and the lookup of the program (alias table, DOS or host
// path, PATH) with file arguments turned into host paths.
#include "platform/program_start.h"

#include <sys/stat.h>

#include <optional>

#include "platform/desktop_defaults.h"
#include "platform/dos_fs.h"
#include "platform/program_aliases.h"
#include "platform/program_lookup.h"
#include "platform/services.h"

namespace zuv::platform {

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> split_command_line(std::string_view command_line)
{
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (std::size_t i = 0; i < command_line.size(); ++i) {
        char c = command_line[i];
        if (quoted) {
            if (c != '"') {
                word += c;
            } else if (i + 1 < command_line.size() && command_line[i + 1] == '"') {
                word += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (is_blank(c)) {
            if (in_word)
                words.push_back(std::move(word));
            word.clear();
            in_word = false;
        } else {
            if (c == '"')
                quoted = true;
            else
                word += c;
            in_word = true;
        }
    }
    if (in_word)
        words.push_back(std::move(word));
    return words;
}

std::string quote_argument(std::string_view argument)
{
    if (argument.find_first_of(" \t\"") == std::string_view::npos)
        return std::string(argument);
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

static bool host_entry_exists(const std::string& host_path)
{
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0;
}

// A DOS path or bare name that names an existing file or directory becomes its host path;
// anything else (switches such as "/X", texts, names of nothing) is handed over unchanged.
static std::string host_argument(const std::string& argument, const DosFileSystem& fs)
{
    if (argument.empty() || argument[0] == '/')
        return argument;
    Result<std::string> host = fs.host_path(argument);
    if (host && host_entry_exists(*host))
        return *host;
    return argument;
}

static bool names_a_path(std::string_view name)
{
    return name.find_first_of("\\/:") != std::string_view::npos;
}

static std::string_view last_component(std::string_view name)
{
    std::size_t cut = name.find_last_of("\\/:");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// The executable a program name stands for, trying the name as given and then without a
// trailing .EXE/.COM. A path (DOS or host) is taken as it stands. A bare name is looked for
// on PATH and then in the current directory, spelling by spelling: a file in a listed
// directory never stands in for an installed program of the same name, while RUN.EXE of
// the current directory still runs. 70 when only a file that cannot be executed was found.
static Result<std::string> find_program(const std::string& name, bool is_path, const DosFileSystem& fs)
{
    std::vector<std::string> spellings = {name};
    if (std::string bare = without_dos_program_extension(name); !bare.empty())
        spellings.push_back(bare);

    int error = kFileNotFound;
    for (const std::string& spelling : spellings) {
        if (!is_path) {
            if (std::optional<std::string> found = find_on_path(spelling))
                return *found;
        }
        std::string host = spelling;
        if (spelling[0] != '/') {
            Result<std::string> resolved = fs.host_path(spelling);
            if (!resolved)
                continue;
            host = *resolved;
        }
        if (is_executable_file(host))
            return host;
        if (host_entry_exists(host))
            error = kPermissionDenied;
    }
    return Result<std::string>::failure(error);
}

// $VISUAL, else $EDITOR, in the first terminal found: "terminal -e editor [its words] file".
static std::optional<LaunchPlan> editor_in_terminal(const std::vector<std::string>& arguments,
                                                    LaunchPlan plan)
{
    std::string editor = environment_variable("VISUAL");
    if (editor.find_first_not_of(" \t") == std::string::npos)
        editor = environment_variable("EDITOR");
    std::vector<std::string> editor_words = split_command_line(editor);
    if (editor_words.empty())
        return std::nullopt;
    for (std::string_view terminal : terminal_programs()) {
        if (auto found = find_on_path(terminal)) {
            plan.program = *found;
            plan.arguments = {"-e"};
            for (std::string& word : editor_words)
                plan.arguments.push_back(std::move(word));
            for (const std::string& argument : arguments)
                plan.arguments.push_back(argument);
            return plan;
        }
    }
    return std::nullopt;
}

// What the desktop opens for an alias: its first argument, else for a folder program the
// working directory; empty when there is nothing to open.
static std::string desktop_target(const ProgramAlias& alias, const std::vector<std::string>& arguments,
                                  const LaunchPlan& plan)
{
    if (!arguments.empty())
        return arguments.front();
    return alias.fallback == AliasFallback::kOpenArgumentOrFolder ? plan.working_directory : std::string();
}

static Result<LaunchPlan> plan_alias(const ProgramAlias& alias, std::vector<std::string> arguments,
                                     LaunchPlan plan)
{
    const std::string target = desktop_target(alias, arguments, plan);
    if (alias.desktop_default_first && !target.empty() && desktop_opens(target)) {
        if (auto opener = find_on_path("xdg-open")) {
            plan.program = *opener;
            plan.arguments = {target};
            return plan;
        }
    }
    if (alias.editor_in_terminal) {
        if (std::optional<LaunchPlan> in_terminal = editor_in_terminal(arguments, plan))
            return std::move(*in_terminal);
    }
    for (std::string_view program : alias.programs) {
        if (auto found = find_on_path(program)) {
            plan.program = *found;
            if (alias.keeps_arguments)
                plan.arguments = std::move(arguments);
            return plan;
        }
    }

    if (alias.fallback == AliasFallback::kNone || target.empty())
        return Result<LaunchPlan>::failure(kFileNotFound);
    auto opener = find_on_path("xdg-open");
    if (!opener)
        return Result<LaunchPlan>::failure(kFileNotFound);
    plan.program = *opener;
    plan.arguments = {target};
    return plan;
}

static std::string ascii_lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

ProgramNames program_names(std::string_view command_line)
{
    std::vector<std::string> words = split_command_line(command_line);
    if (words.empty())
        return {};
    ProgramNames names;
    names.windows_name = words.front();
    const std::string_view last = last_component(names.windows_name);
    if (const ProgramAlias* alias = find_program_alias(last)) {
        names.host_name = alias->programs.empty() ? "xdg-open" : std::string(alias->programs.front());
        return names;
    }
    std::string bare = without_dos_program_extension(last);
    names.host_name = ascii_lower(bare.empty() ? last : std::string_view(bare));
    return names;
}

Result<LaunchPlan> plan_command_line(std::string_view command_line, const DosFileSystem& fs)
{
    std::vector<std::string> words = split_command_line(command_line);
    if (words.empty())
        return Result<LaunchPlan>::failure(kInvalidCall);

    LaunchPlan plan;
    Result<std::string> folder = fs.host_path(fs.current_directory());
    if (!folder)
        return Result<LaunchPlan>::failure(folder.error());
    plan.working_directory = *folder;

    std::vector<std::string> arguments;
    for (std::size_t i = 1; i < words.size(); ++i)
        arguments.push_back(host_argument(words[i], fs));

    const std::string& name = words.front();
    bool is_path = names_a_path(name);
    if (!is_path) {
        if (const ProgramAlias* alias = find_program_alias(name))
            return plan_alias(*alias, std::move(arguments), std::move(plan));
    }

    Result<std::string> program = find_program(name, is_path, fs);
    if (!program && is_path) {
        if (const ProgramAlias* alias = find_program_alias(last_component(name)))
            return plan_alias(*alias, std::move(arguments), std::move(plan));
    }
    if (!program)
        return Result<LaunchPlan>::failure(program.error());
    plan.program = *program;
    plan.arguments = std::move(arguments);
    return plan;
}

}  // namespace zuv::platform
