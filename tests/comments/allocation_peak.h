// The bytes this test program holds through operator new, and the most it held since a
// mark: how much memory a step takes, whatever else the process holds.
#pragma once

#include <cstddef>

namespace zuv::testing {

// From now on, allocation_peak() counts from the bytes held now.
void mark_allocation_peak();
// The most bytes held at once since the mark, beyond those held at the mark.
std::size_t allocation_peak();

}  // namespace zuv::testing
