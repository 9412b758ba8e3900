/*
 * Replaces the global operator new and operator delete so that allocations made through them raise
 * one process-wide counter, which AllocationCount reads. The throwing forms call Allocate or
 * AllocateAligned, which turn a null result into std::bad_alloc; the nothrow forms call the Try
 * functions directly, so counting happens in just those two functions. Memory comes from malloc or
 * aligned_alloc, and free releases both, so each delete form can ignore its size and alignment
 * arguments.
 */
#include "allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready before static constructors elsewhere start to allocate.
std::atomic<std::uint64_t> gAllocations{0};

void* TryAllocate(std::size_t size) noexcept {
  // Counted before the attempt, so a failed allocation counts too. Relaxed order is enough because
  // the count guards no other data.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which Allocate would take for failure, so a zero size asks for one
  // byte.
  return std::malloc(size == 0 ? 1 : size);
}

void* Allocate(std::size_t size) {
  if (void* p = TryAllocate(size)) return p;
  throw std::bad_alloc();
}

// Over-aligned types: aligned_alloc wants a size that is a multiple of the alignment.
void* TryAllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(alignment);
  // Rounds up to a multiple: size 40 at alignment 32 gives 71 / 32 * 32 = 64. Size 0 becomes one
  // full alignment unit.
  const std::size_t rounded = size == 0 ? a : (size + a - 1) / a * a;
  return std::aligned_alloc(a, rounded);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (void* p = TryAllocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

std::uint64_t hs::bench::AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow and over-aligned forms too (std::stable_sort's buffer, aligned types), so that
// every allocation is counted and new and delete always pair up.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return TryAllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return TryAllocateAligned(size, a);
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
