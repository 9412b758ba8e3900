#pragma once
// Counts heap allocations made through operator new in the benchmark binary, so a benchmark
// can report allocations per iteration of a path that should allocate nothing once warm.

#include <cstdint>

namespace hs::bench {

// Allocations since the process started.
std::uint64_t AllocationCount();

}  // namespace hs::bench
