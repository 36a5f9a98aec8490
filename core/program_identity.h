// The program's identity for the run: its version, its directory, where it started, its
// command line and whether the first listing is still to come. Start-up fills it in; every
// subsystem may read it.
#pragma once

#include <string>

namespace zuv {

struct ProgramIdentity {
    std::string AppVersion;   // "0.60"
    std::string AppDir;       // DOS path of the program directory, ending in "\"
    std::string StartDir;     // the current directory when the main window loaded
    std::string CommandLine;  // the program's command line (only its presence matters)
    bool FirstTime = true;    // true until the first listing ends
};

// The one instance for the run.
inline ProgramIdentity& program()
{
    static ProgramIdentity instance;
    return instance;
}
// Back to the values before start-up.
inline void reset_program() { program() = ProgramIdentity{}; }

}  // namespace zuv
