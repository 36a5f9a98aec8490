// Puts every subsystem's program-wide state back to its values before start-up, so that
// each test case starts from a fresh program.
#pragma once

namespace zuv::testing {

void reset_all_state();

}  // namespace zuv::testing
