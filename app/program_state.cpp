// The one program-wide state instance.
#include "app/program_state.h"

namespace zuv {

namespace {
ProgramState& instance()
{
    static ProgramState s;
    return s;
}
}  // namespace

ProgramState& state() { return instance(); }

void reset_state() { instance() = ProgramState{}; }

}  // namespace zuv
