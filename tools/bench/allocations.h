#pragma once

#include <cstdint>

namespace bench {

/// Counts the heap allocations that the thread which turned counting on makes while it is on,
/// leaving out those made inside the graphics driver.
void CountAllocations(bool on);
int64_t Allocations();

}  // namespace bench
