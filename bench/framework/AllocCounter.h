// Counts heap allocations of the whole benchmark binary (global operator new is replaced in
// AllocCounter.cpp), so a benchmark can report allocations per operation.
#pragma once
#include <cstddef>

namespace pl::bench {

std::size_t AllocationCount();

}  // namespace pl::bench
