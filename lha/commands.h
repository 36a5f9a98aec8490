// The LHA commands. Each takes the arguments after the command letter and writes what it
// did into the report, whose worst line gives the result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lha/report.h"

namespace zuv::lha {

void run_add(const std::vector<std::string>& args, Report& report);
void run_extract(const std::vector<std::string>& args, Report& report);
void run_list(const std::vector<std::string>& args, Report& report);
void run_test(const std::vector<std::string>& args, Report& report);

// Splits a command line and runs it.
void run_command_line(std::string_view command_line, Report& report);

}  // namespace zuv::lha
