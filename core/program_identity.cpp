// The one instance of the program's identity.
#include "core/program_identity.h"

namespace zuv {

ProgramIdentity& program()
{
    static ProgramIdentity identity;
    return identity;
}

void reset_program() { program() = ProgramIdentity{}; }

}  // namespace zuv
