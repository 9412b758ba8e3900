/*
 * Once per frame, this finds the overlapping trigger pairs and turns the difference from the
 * previous pass into exit, enter and stay callbacks. RunStage drives it: Gather snapshots the
 * colliders taking part into sorted proxies, FindPairs sweeps them into _found, MergeContacts
 * compares that with _contacts to make _events, and Deliver makes the calls. Between passes
 * _contacts stays sorted by key, which the merge, DropContact and IsTouching depend on. Colliders
 * point back here through _world and _slot, so registering and unregistering must keep both sides
 * in step.
 */
#include "host/physics_2d.hpp"

#include <algorithm>
#include <string>

#include "host/collider_2d.hpp"
#include "host/engine.hpp"
#include "host/log_stream.hpp"
#include "host/scene_object.hpp"

namespace hs {

namespace {

// Non-owning list: the constructor adds an entry and the destructor takes it out. Of returns the
// first match, so with two for one engine the earlier one is found.
std::vector<Physics2D*>& Worlds() {
  static std::vector<Physics2D*> worlds;
  return worlds;
}

constexpr std::size_t kReserveColliders = 256;
constexpr std::size_t kReserveContacts = 256;

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }

}  // namespace

Physics2D::Physics2D(Engine& engine) : _engine(engine) {
  // Tested before this object joins the list, otherwise Of would find the object itself.
  if (Of(engine) != nullptr) {
    LogStream::LogError("Physics2D: this engine already has one; the new one is ignored by "
                        "colliders.");
  }
  Worlds().push_back(this);
  _layerMasks.fill(0xFFFFFFFFu);
  _colliders.reserve(kReserveColliders);
  _sweepOrder.reserve(kReserveColliders);
  _idle.reserve(kReserveColliders);
  _proxies.reserve(kReserveColliders);
  _sweep.reserve(kReserveColliders);
  _found.reserve(kReserveContacts);
  _contacts.reserve(kReserveContacts);
  _merged.reserve(kReserveContacts);
  _events.reserve(kReserveContacts * 2);
  std::vector<Collider2D*> existing;
  engine.FindObjectsOfType<Collider2D>(existing, /*includeInactive=*/true);
  for (Collider2D* c : existing) {
    // A collider that already has a world keeps it, so its serial and slot there are not
    // overwritten.
    if (c->_world == nullptr) Register(*c);
  }
  _stageId = engine.AddStage(FramePhase::Triggers, *this, "Physics2D");
}

Physics2D::~Physics2D() {
  _engine.RemoveStage(_stageId);
  // The colliders may live on after this object, so their back pointers are cleared here.
  for (Collider2D* c : _colliders) {
    c->_world = nullptr;
    c->_slot = -1;
  }
  std::erase(Worlds(), this);
}

Physics2D* Physics2D::Of(const Engine& engine) {
  for (Physics2D* w : Worlds()) {
    if (&w->_engine == &engine) return w;
  }
  return nullptr;
}

// ---- layers ----------------------------------------------------------------------------------

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    LogStream::LogError("Physics2D.IgnoreLayerCollision: layers are 0 to 31, got " +
                        std::to_string(layerA) + " and " + std::to_string(layerB) + ".");
    return;
  }
  const auto bitA = 1u << layerA;
  const auto bitB = 1u << layerB;
  // Both rows change together because FindPairs reads just the row of the collider that sweeps
  // first. Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  if (ignore) {
    _layerMasks[layerA] &= ~bitB;
    _layerMasks[layerB] &= ~bitA;
  } else {
    _layerMasks[layerA] |= bitB;
    _layerMasks[layerB] |= bitA;
  }
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // A layer outside the range reports as ignored, without a log line.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
  return !LayersMeet(layerA, layerB);
}

// Both layers must be within 0 to 31 here: one indexes the array, the other is a shift count.
bool Physics2D::LayersMeet(int a, int b) const { return (_layerMasks[a] & (1u << b)) != 0; }

// ---- registration ----------------------------------------------------------------------------

void Physics2D::Register(Collider2D& collider) {
  collider._world = this;
  // The counter only goes up, so of two colliders the one registered later has the higher serial
  // and is the high side of their pair.
  collider._serial = _nextSerial++;
  collider._slot = static_cast<int>(_colliders.size());
  _colliders.push_back(&collider);
  // Joins at the end, wherever it lies; the sort in the next Gather moves it to its place.
  _sweepOrder.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
  if (_inPass) {
    // Components are only freed at the end of a frame or with the engine, never from a callback.
    LogStream::LogError("Physics2D: a collider was freed during the contact pass.");
  }
  const int slot = collider._slot;
  // The last collider fills the hole, so removal needs no shifting: with five colliders, freeing
  // slot 1 moves the one in slot 4 there. The slot must really hold this collider, or another
  // would be evicted.
  if (slot >= 0 && slot < static_cast<int>(_colliders.size()) && _colliders[slot] == &collider) {
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_slot = slot;
    _colliders.pop_back();
  }
  // Must follow the swap: when the collider is itself the last one, the swap writes its old slot
  // back.
  collider._slot = -1;
  collider._world = nullptr;
  if (auto it = std::find(_sweepOrder.begin(), _sweepOrder.end(), &collider);
      it != _sweepOrder.end()) {
    _sweepOrder.erase(it);
  }
  // Drops what pairs are left without any exit call; EndContactsOf is what delivers those. Erasing
  // keeps the others in key order.
  std::erase_if(_contacts, [&](const Contact& c) { return c.low == &collider || c.high == &collider; });
}

// The pairs leave _contacts before any callback runs, so IsTouching already answers false inside
// them and the next pass does not send the same exits again. For each pair the partner is told
// first, whichever has the lower serial.
void Physics2D::EndContactsOf(Collider2D& collider) {
  _ending.clear();
  std::erase_if(_contacts, [&](const Contact& c) {
    if (c.low == &collider) {
      _ending.push_back(c.high);
      return true;
    }
    if (c.high == &collider) {
      _ending.push_back(c.low);
      return true;
    }
    return false;
  });
  // Teardowns are not nested (destroys requested by these callbacks wait their turn), so
  // _ending is not touched while it is walked.
  for (std::size_t i = 0; i < _ending.size(); ++i) {
    Collider2D* other = _ending[i];
    Notify(EventKind::Exit, *other, collider);
    Notify(EventKind::Exit, collider, *other);
  }
  _ending.clear();
}

// ---- the pass --------------------------------------------------------------------------------

bool Physics2D::TakesPart(const Collider2D& collider) { return collider.IsActiveAndEnabled(); }

void Physics2D::RunStage(Engine& /*engine*/) {
  // Stays set through the callbacks too, so that Unregister can report a collider freed by one of
  // them.
  _inPass = true;
  Gather();
  FindPairs();
  MergeContacts();
  Deliver();
  _inPass = false;
}

void Physics2D::Gather() {
  _proxies.clear();
  _idle.clear();
  // Walked in the previous pass's sweep order, so the proxies come out nearly sorted.
  for (Collider2D* c : _sweepOrder) {
    if (!TakesPart(*c)) {
      _idle.push_back(c);
      continue;
    }
    Proxy p;
    p.collider = c;
    const Collider2D::Placement placement = c->WorldPlacement();
    p.shape = c->ShapeAt(placement);
    // A NaN bound compares false with everything and would break the order the sort and sweep
    // need. Such a collider sits out as idle, so its contacts exit in this pass.
    if (!p.shape.IsFinite()) {
      _idle.push_back(c);
      continue;
    }
    p.root = placement.root;
    p.serial = c->_serial;
    // Kept with the pair so the next pass can tell that a collider was switched off and on in
    // between.
    p.activation = c->_activation;
    p.layer = c->Object().Layer();
    p.trigger = c->IsTrigger();
    _proxies.push_back(p);
  }
  SortProxies();
  // Each collider went into either _proxies or _idle, so the rebuilt order still holds every
  // registered one, the idle ones last.
  _sweepOrder.clear();
  for (const Proxy& p : _proxies) _sweepOrder.push_back(p.collider);
  _sweepOrder.insert(_sweepOrder.end(), _idle.begin(), _idle.end());
}

bool Physics2D::SweepsBefore(const Proxy& a, const Proxy& b) {
  if (a.shape.boundsMin.x != b.shape.boundsMin.x) return a.shape.boundsMin.x < b.shape.boundsMin.x;
  return a.serial < b.serial;
}

// (left x, serial) is a strict total order, so the result is the same whatever the sort.
// Insertion sort for the usual small moves; a full sort once too much has moved (a shuffle).
void Physics2D::SortProxies() {
  const std::size_t n = _proxies.size();
  // For 100 proxies the limit is 464 shifts, while insertion sort could need up to 4950.
  const std::size_t shiftLimit = 4 * n + 64;
  std::size_t shifts = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (!SweepsBefore(_proxies[i], _proxies[i - 1])) continue;
    const Proxy moving = _proxies[i];
    std::size_t j = i;
    while (j > 0 && SweepsBefore(moving, _proxies[j - 1])) {
      _proxies[j] = _proxies[j - 1];
      --j;
    }
    _proxies[j] = moving;
    shifts += i - j;
    // Tested after the moving proxy is back in place, so std::sort starts from a complete list
    // with no duplicate.
    if (shifts > shiftLimit) {
      std::sort(_proxies.begin(), _proxies.end(), SweepsBefore);
      return;
    }
  }
}

void Physics2D::FindPairs() {
  _found.clear();
  _sweep.clear();
  for (const Proxy& p : _proxies) {
    // Entry i describes proxy i, so one index serves both lists. The layer is used as array index
    // and shift count and must be 0 to 31.
    _sweep.push_back({p.shape.boundsMin.x, p.shape.boundsMax.x, p.shape.boundsMin.y,
                      p.shape.boundsMax.y, _layerMasks[static_cast<std::size_t>(p.layer)],
                      1u << p.layer, p.trigger});
  }
  const std::size_t n = _sweep.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SweepEntry& sa = _sweep[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      const SweepEntry& sb = _sweep[j];
      // Touching edges do not count: if a spans 0 to 2, a collider starting at 2 ends the scan.
      if (sb.minX >= sa.maxX) break;  // sorted: no later one reaches a
      if (!sa.trigger && !sb.trigger) continue;
      if (sa.maxY <= sb.minY || sb.maxY <= sa.minY) continue;
      if ((sa.meets & sb.layerBit) == 0) continue;
      const Proxy& a = _proxies[i];
      const Proxy& b = _proxies[j];
      if (a.root == b.root) continue;
      if (!ColliderShape2D::Overlap(a.shape, b.shape)) continue;
      const bool aLow = a.serial < b.serial;
      const Proxy& low = aLow ? a : b;
      const Proxy& high = aLow ? b : a;
      // The low serial fills the upper half, so keys sort by low serial, then by high. Serials 3
      // and 7 give 3 * 2^32 + 7 = 12884901895, whichever of them sweeps first.
      _found.push_back({(std::uint64_t{low.serial} << 32) | high.serial, low.collider,
                        high.collider, low.activation, high.activation});
    }
  }
  // The sweep finds pairs by x position, but MergeContacts needs them in key order.
  std::sort(_found.begin(), _found.end(),
            [](const Contact& a, const Contact& b) { return a.key < b.key; });
}

void Physics2D::MergeContacts() {
  // Walks two key-sorted lists side by side. With old pairs 1-2 and 1-4 and found pairs 1-4 and
  // 2-3, it makes an exit for 1-2, a stay for 1-4 and an enter for 2-3.
  _merged.clear();
  _events.clear();
  std::size_t o = 0;
  std::size_t f = 0;
  while (o < _contacts.size() || f < _found.size()) {
    if (f == _found.size() || (o < _contacts.size() && _contacts[o].key < _found[f].key)) {
      const Contact& old = _contacts[o++];
      _events.push_back({EventKind::Exit, old.low, old.high, old.key});
    } else if (o == _contacts.size() || _found[f].key < _contacts[o].key) {
      const Contact& now = _found[f++];
      _merged.push_back(now);
      _events.push_back({EventKind::Enter, now.low, now.high, now.key});
    } else {
      const Contact& old = _contacts[o++];
      const Contact& now = _found[f++];
      _merged.push_back(now);
      if (old.lowActivation == now.lowActivation && old.highActivation == now.highActivation) {
        _events.push_back({EventKind::Stay, now.low, now.high, now.key});
      } else {
        // The pair overlapped in both passes but a side was restarted in between, so it yields two
        // events and a single entry in _merged.
        _events.push_back({EventKind::Exit, old.low, old.high, old.key});
        _events.push_back({EventKind::Enter, now.low, now.high, now.key});
      }
    }
  }
  // Done before delivery, so callbacks that ask IsTouching see this pass's pairs. The swap also
  // keeps the old buffer for the next merge.
  _contacts.swap(_merged);
}

void Physics2D::Deliver() {
  // Two walks over the same list put all exits ahead of the rest while keeping key order within
  // each. Exits are not tested with TakesPart, since a side that was switched off is a usual cause
  // of one.
  for (const Event& e : _events) {
    if (e.kind != EventKind::Exit) continue;
    Notify(EventKind::Exit, *e.low, *e.high);
    Notify(EventKind::Exit, *e.high, *e.low);
  }
  for (const Event& e : _events) {
    if (e.kind == EventKind::Exit) continue;
    if (!TakesPart(*e.low) || !TakesPart(*e.high)) {
      // Switched off earlier in this pass: a new pair never began; an old one exits next pass.
      if (e.kind == EventKind::Enter) DropContact(e.key);
      continue;
    }
    Notify(e.kind, *e.low, *e.high);
    Notify(e.kind, *e.high, *e.low);
  }
}

void Physics2D::DropContact(std::uint64_t key) {
  // Erasing here is harmless to the walk in Deliver, which reads _events, and leaves _contacts
  // sorted.
  auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key,
                             [](const Contact& c, std::uint64_t k) { return c.key < k; });
  if (it != _contacts.end() && it->key == key) _contacts.erase(it);
}

void Physics2D::Notify(EventKind kind, Collider2D& self, Collider2D& other) {
  SceneObject& object = self.Object();
  // The count and the active state are read again each round, because a callback may change the
  // object's components or deactivate it.
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    switch (kind) {
      case EventKind::Enter:
        Engine::Guarded(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); });
        break;
      case EventKind::Stay:
        Engine::Guarded(*c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); });
        break;
      case EventKind::Exit:
        Engine::Guarded(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); });
        break;
    }
  }
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
  const std::uint32_t lo = std::min(a._serial, b._serial);
  const std::uint32_t hi = std::max(a._serial, b._serial);
  const std::uint64_t key = (std::uint64_t{lo} << 32) | hi;
  // Only the key is compared, so the probe needs no colliders. The arguments may come in either
  // order, and a collider asked about itself gives false, as no pair joins a collider to itself.
  return std::binary_search(_contacts.begin(), _contacts.end(), Contact{key},
                            [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

}  // namespace hs
