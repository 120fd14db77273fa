/*
 * Replaces global operator new and delete with malloc and free, counting requests. Array forms
 * forward to the single forms, so a new[] adds one, not two.
 */
#include "bench/framework/AllocCounter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t g_allocations = 0;  // benchmarks run on one thread
}

namespace pl::bench {
std::size_t AllocationCount() { return g_allocations; }
}  // namespace pl::bench

void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc(0) may return null, which would read as out of memory here, so a zero-byte request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
