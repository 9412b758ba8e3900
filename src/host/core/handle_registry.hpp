#pragma once
// Process-wide table of weak references with generations. Every scene object and component owns
// one slot while it is alive; a HandleId names a slot and the generation it was issued in, so a
// stale id (its target destroyed, the slot reused) resolves to null instead of a wrong object.
// Main thread only. Freed slots are reused, so the table stops growing once pools are warm.

#include <cstdint>

namespace hs {

struct HandleId {
  std::uint32_t index = 0;  // 0 is the null handle
  std::uint32_t generation = 0;
  constexpr bool operator==(const HandleId&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

class HandleRegistry {
 public:
  static HandleId Acquire(void* target);
  // Makes every id of the slot stale. Releasing a stale or null id does nothing.
  static void Release(HandleId id);
  // The target, or null when the id is stale or null. Inline: every handle read goes here.
  static void* Resolve(HandleId id) {
    if (id.index == 0 || id.index >= _slotCount) return nullptr;
    const Slot& s = _slots[id.index];
    return s.generation == id.generation ? s.target : nullptr;
  }
  static std::uint32_t LiveCount();

  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };

 private:
  // A view of the table's slots for Resolve, renewed whenever the table grows.
  static inline const Slot* _slots = nullptr;
  static inline std::uint32_t _slotCount = 0;
};

}  // namespace hs
