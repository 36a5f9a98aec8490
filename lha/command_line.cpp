// Splits an LHA command line as the program-start layer quotes it and runs the command.
#include <cctype>

#include "lha/commands.h"
#include "lha/dos_context.h"
#include "platform/program_start.h"

namespace zuv::lha {

void run_command_line(std::string_view command_line, Report& report)
{
    std::vector<std::string> words = platform::split_command_line(command_line);
    if (words.empty()) {
        report.fail("コマンド行が空です");
        return;
    }
    std::string command = words.front();
    std::vector<std::string> args(words.begin() + 1, words.end());
    // Comes before the commands because names are resolved against the current DOS drive and
    // directory, which this takes from the process.
    follow_working_directory();
    // Only a one-letter word can match: "A" becomes 'a', while "ax" gives 0 and ends in the
    // default case. The cast keeps tolower defined for bytes above 0x7F.
    char c = command.size() == 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(command[0])))
                                 : 0;
    switch (c) {
    case 'a': run_add(args, report); break;
    case 'x':
    case 'e': run_extract(args, report); break;
    case 'l':
    case 'v': run_list(args, report); break;
    case 't': run_test(args, report); break;
    default: report.fail("コマンド " + command + " はありません (a、x、l、t のどれかです)"); break;
    }
}

}  // namespace zuv::lha
