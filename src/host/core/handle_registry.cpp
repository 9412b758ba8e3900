/*
 * Hands out and retires generation-stamped slots in one table shared by the whole process. Acquire
 * reuses the most recently freed slot before growing the table, and Release bumps the generation
 * so that ids already given out stop matching.
 */
#include "host/core/handle_registry.hpp"

#include <vector>

namespace hs {
namespace {

using Slot = HandleRegistry::Slot;

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays null
  std::vector<std::uint32_t> freeSlots;
  std::uint32_t live = 0;
};

Table& Shared() {
  static Table table;
  return table;
}

}  // namespace

HandleId HandleRegistry::Acquire(void* target) {
  Table& t = Shared();
  std::uint32_t index = 0;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
    // Never more free slots than slots, so Release never grows the free list.
    t.freeSlots.reserve(t.slots.capacity());
    // Growth can move the vector's storage, so Resolve's cached pointer and count must be renewed
    // here, or it would read freed memory.
    _slots = t.slots.data();
    _slotCount = static_cast<std::uint32_t>(t.slots.size());
  }
  t.slots[index].target = target;
  ++t.live;
  return {index, t.slots[index].generation};
}

void HandleRegistry::Release(HandleId id) {
  Table& t = Shared();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation != id.generation || s.target == nullptr) return;
  s.target = nullptr;
  ++s.generation;
  // On wrap-around the generation skips 0, which a default HandleId carries.
  if (s.generation == 0) s.generation = 1;
  t.freeSlots.push_back(id.index);
  --t.live;
}

std::uint32_t HandleRegistry::LiveCount() {
  return Shared().live;
}

}  // namespace hs
