/*
 * Stores contacts in a dense vector and finds them through hash slots that hold each key with its
 * index in that vector. Every keyed operation goes through SlotOf, which walks from the key's home
 * slot to the key or the first empty slot. Vector and slots change together, so a slot's index
 * stays right when a contact moves.
 */
#include "host/contact_table.hpp"

#include <algorithm>
#include <bit>

namespace hs {

namespace {
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;  // Fibonacci hashing
constexpr std::size_t kMinSlots = 64;
}  // namespace

// Ordering the serials gives a pair one key either way round: (5, 3) and (3, 5) both give 3 << 32
// | 5.
std::uint64_t ContactTable::KeyOf(std::uint32_t serialA, std::uint32_t serialB) {
  const std::uint32_t low = std::min(serialA, serialB);
  const std::uint32_t high = std::max(serialA, serialB);
  return (std::uint64_t{low} << 32) | high;
}

ContactTable::ContactTable(std::size_t reserve) {
  _contacts.reserve(reserve);
  // Reserve 100 needs at least 200 slots, so this ends at 256 with a shift of 56.
  std::size_t slots = kMinSlots;
  while (slots < 2 * reserve) slots *= 2;
  _slots.assign(slots, Slot{});
  _shift = 64 - std::countr_zero(slots);
}

std::size_t ContactTable::Home(std::uint64_t key) const {
  return static_cast<std::size_t>((key * kGolden) >> _shift);
}

// The walk ends because at least half of the slots are empty.
std::size_t ContactTable::SlotOf(std::uint64_t key) const {
  const std::size_t mask = _slots.size() - 1;
  std::size_t s = Home(key);
  while (_slots[s].key != 0 && _slots[s].key != key) s = (s + 1) & mask;
  return s;
}

ContactTable::Contact* ContactTable::Find(std::uint64_t key) {
  // Key 0 would match an empty slot, hence the second test.
  const Slot& slot = _slots[SlotOf(key)];
  return slot.key == key && key != 0 ? &_contacts[slot.index] : nullptr;
}

const ContactTable::Contact* ContactTable::Find(std::uint64_t key) const {
  const Slot& slot = _slots[SlotOf(key)];
  return slot.key == key && key != 0 ? &_contacts[slot.index] : nullptr;
}

ContactTable::Contact& ContactTable::Insert(const Contact& contact) {
  if (2 * (_contacts.size() + 1) > _slots.size()) Grow();
  Place(contact.key, static_cast<std::uint32_t>(_contacts.size()));
  _contacts.push_back(contact);
  return _contacts.back();
}

void ContactTable::Place(std::uint64_t key, std::uint32_t index) {
  Slot& slot = _slots[SlotOf(key)];
  slot.key = key;
  slot.index = index;
}

void ContactTable::Grow() {
  _slots.assign(_slots.size() * 2, Slot{});
  _shift = 64 - std::countr_zero(_slots.size());
  for (std::size_t i = 0; i < _contacts.size(); ++i) {
    Place(_contacts[i].key, static_cast<std::uint32_t>(i));
  }
}

void ContactTable::Erase(std::uint64_t key) {
  if (key == 0) return;
  const std::size_t s = SlotOf(key);
  if (_slots[s].key != key) return;
  EraseAt(_slots[s].index);
}

void ContactTable::EraseAt(std::size_t index) {
  // Freed while this index still holds the erased key. The moved contact's slot is looked up only
  // afterwards, since the backward shift may have relocated it.
  FreeSlot(SlotOf(_contacts[index].key));
  const std::size_t last = _contacts.size() - 1;
  if (index != last) {
    _contacts[index] = _contacts[last];
    _slots[SlotOf(_contacts[index].key)].index = static_cast<std::uint32_t>(index);
  }
  _contacts.pop_back();
}

// Backward-shift deletion: later members of the probe run move up into the gap unless they
// would then sit before their home slot.
void ContactTable::FreeSlot(std::size_t slot) {
  const std::size_t mask = _slots.size() - 1;
  std::size_t gap = slot;
  std::size_t s = (slot + 1) & mask;
  while (_slots[s].key != 0) {
    // The mask keeps distances right across the wrap: with 64 slots, gap 63 and s 1, home 0 is 1
    // back and stays, home 63 is 2 back and moves.
    const std::size_t home = Home(_slots[s].key);
    // Moves when its home is not in the cyclic range (gap, s].
    if (((s - home) & mask) >= ((s - gap) & mask)) {
      _slots[gap] = _slots[s];
      gap = s;
    }
    s = (s + 1) & mask;
  }
  _slots[gap] = Slot{};
}

void ContactTable::Clear() {
  _contacts.clear();
  std::fill(_slots.begin(), _slots.end(), Slot{});
}

}  // namespace hs
