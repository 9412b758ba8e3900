#pragma once
// The contacts Physics2D remembers between passes, found by pair key in constant time.
//
// Contacts live in a dense array in no particular order (erasing moves the last one into the
// gap), indexed by an open-addressing hash of their keys (linear probing, deletion by backward
// shift, so no tombstones build up). Key 0 is never a pair (serials start at 1) and marks an
// empty slot. Capacity only grows, so a steady number of contacts allocates nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hs {

class Collider2D;

class ContactTable {
 public:
  struct Contact {
    std::uint64_t key = 0;  // low serial << 32 | high serial
    Collider2D* low = nullptr;
    Collider2D* high = nullptr;
    std::uint32_t lowActivation = 0;
    std::uint32_t highActivation = 0;
    std::uint32_t stamp = 0;  // the pass that last found the pair overlapping
  };

  static std::uint64_t KeyOf(std::uint32_t serialA, std::uint32_t serialB);

  explicit ContactTable(std::size_t reserve = 0);

  std::size_t Size() const { return _contacts.size(); }
  std::span<Contact> All() { return _contacts; }
  std::span<const Contact> All() const { return _contacts; }

  Contact* Find(std::uint64_t key);
  const Contact* Find(std::uint64_t key) const;
  // `contact.key` must not be in the table yet. The reference lasts until the next change.
  Contact& Insert(const Contact& contact);
  void Erase(std::uint64_t key);  // nothing when absent
  // Moves the last contact into `index`.
  void EraseAt(std::size_t index);
  void Clear();

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t index = 0;  // into _contacts
  };

  std::size_t Home(std::uint64_t key) const;
  std::size_t SlotOf(std::uint64_t key) const;  // the slot holding `key`, or an empty one
  void Grow();
  void Place(std::uint64_t key, std::uint32_t index);
  void FreeSlot(std::size_t slot);

  std::vector<Contact> _contacts;
  std::vector<Slot> _slots;  // a power of two, at most half full
  int _shift = 64;           // 64 - log2(_slots.size())
};

}  // namespace hs
