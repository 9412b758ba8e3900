#include "host/physics/physics_2d.hpp"

#include <algorithm>
#include <string>

#include "host/physics/collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

namespace {

std::vector<Physics2D*>& Worlds() {
  static std::vector<Physics2D*> worlds;
  return worlds;
}

constexpr std::size_t kReserveColliders = 256;
constexpr std::size_t kReserveContacts = 256;
constexpr std::size_t kReserveSmall = 32;

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }

}  // namespace

Physics2D::Physics2D(Engine& engine) : _engine(engine) {
  if (Of(engine) != nullptr) {
    LogStream::LogError("Physics2D: this engine already has one; the new one is ignored by "
                        "colliders.");
  }
  Worlds().push_back(this);
  _layerMasks.fill(0xFFFFFFFFu);
  _colliders.reserve(kReserveColliders);
  KeepRoomFor(kReserveColliders);
  _contacts.reserve(kReserveContacts);
  _found.reserve(kReserveContacts);
  _settled.reserve(kReserveContacts);
  _events.reserve(kReserveContacts * 2);
  _late.reserve(kReserveContacts);
  _ending.reserve(kReserveSmall);
  std::vector<Collider2D*> existing;
  engine.FindObjectsOfType<Collider2D>(existing, /*includeInactive=*/true);
  for (Collider2D* c : existing) {
    if (c->_world == nullptr) Register(*c);
  }
  _stageId = engine.AddStage(FramePhase::Triggers, *this, "Physics2D");
}

Physics2D::~Physics2D() {
  _engine.RemoveStage(_stageId);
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
  const std::array<std::uint32_t, kLayerCount> before = _layerMasks;
  if (ignore) {
    _layerMasks[layerA] &= ~bitB;
    _layerMasks[layerB] &= ~bitA;
  } else {
    _layerMasks[layerA] |= bitB;
    _layerMasks[layerB] |= bitA;
  }
  if (_layerMasks != before) _matrixChanged = true;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
  return !LayersMeet(layerA, layerB);
}

bool Physics2D::LayersMeet(int a, int b) const { return (_layerMasks[a] & (1u << b)) != 0; }

// ---- registration ----------------------------------------------------------------------------

void Physics2D::Register(Collider2D& collider) {
  collider._world = this;
  collider._serial = _nextSerial++;
  collider._slot = static_cast<int>(_colliders.size());
  _colliders.push_back(&collider);
  _sweepOrder.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
  if (_inPass) {
    // Components are only freed at the end of a frame or with the engine, never from a callback.
    LogStream::LogError("Physics2D: a collider was freed during the contact pass.");
  }
  const int slot = collider._slot;
  if (slot >= 0 && slot < static_cast<int>(_colliders.size()) && _colliders[slot] == &collider) {
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_slot = slot;
    _colliders.pop_back();
  }
  collider._slot = -1;
  collider._world = nullptr;
  // Among the last pass's, left as a hole until the next pass so their places stay valid.
  if (auto it = std::find(_sweepOrder.begin(), _sweepOrder.end(), &collider);
      it != _sweepOrder.end()) {
    if (static_cast<std::size_t>(it - _sweepOrder.begin()) < _lastRunEnds.size()) {
      *it = nullptr;
    } else {
      _sweepOrder.erase(it);
    }
  }
  for (Contact& c : _contacts) {
    if (c.key != 0 && (c.low == &collider || c.high == &collider)) EndContact(c);
  }
}

void Physics2D::EndContact(Contact& contact) {
  contact.key = 0;
  --_contactCount;
  ++_ended;
}

void Physics2D::EndContactsOf(Collider2D& collider) {
  _ending.clear();
  for (Contact& c : _contacts) {
    if (c.key == 0 || (c.low != &collider && c.high != &collider)) continue;
    _ending.push_back({c.key, c.low == &collider ? c.high : c.low});
    EndContact(c);
  }
  std::sort(_ending.begin(), _ending.end(),
            [](const Ending& a, const Ending& b) { return a.key < b.key; });
  // Teardowns are not nested (destroys requested by these callbacks wait their turn), so
  // _ending is not touched while it is walked.
  for (std::size_t i = 0; i < _ending.size(); ++i) {
    Collider2D* other = _ending[i].other;
    Notify(EventKind::Exit, *other, collider);
    Notify(EventKind::Exit, collider, *other);
  }
  _ending.clear();
}

// ---- the pass --------------------------------------------------------------------------------

bool Physics2D::TakesPart(const Collider2D& collider) { return collider.IsActiveAndEnabled(); }

// Outside Gather: in the last pass. The first of _sweepOrder are the last pass's colliders in
// its sweep order, until the next Gather.
bool Physics2D::TookPart(const Collider2D& collider) const {
  return collider._sweepIndex < _lastRunEnds.size() &&
         _sweepOrder[collider._sweepIndex] == &collider;
}

void Physics2D::RunStage(Engine& /*engine*/) {
  _inPass = true;
  _since = _seen;
  _seen = _engine.Changes().Checkpoint();
  _events.clear();
  _quietCount = 0;
  _found.clear();
  _gaps.clear();
  _gapTotal = 0;
  Gather();
  FindPairs();
  CollectExits();
  SettleList();
  _lastRunEnds.swap(_runEnds);
  _lastRunReach.swap(_runReach);
  _ended = 0;
  _contactCount = static_cast<int>(_contacts.size());
  SortEvents();
  Deliver();
  _inPass = false;
}

// Every list the pass keeps per collider, sized together ahead of a pass that could outgrow
// them, so a warm pass allocates nothing.
void Physics2D::KeepRoomFor(std::size_t colliders) {
  for (auto* list : {&_sweepOrder, &_idle}) list->reserve(colliders);
  for (auto* list : {&_sweep, &_sweepScratch}) list->reserve(colliders);
  for (auto* list : {&_shapes, &_shapesScratch}) list->reserve(colliders);
  for (auto* list : {&_sides, &_sidesScratch}) list->reserve(colliders);
  for (auto* list : {&_order, &_triggers, &_moved, &_movedTriggers, &_stillFrom, &_dirtyBefore,
                     &_runEnds, &_runReach, &_lastRunEnds, &_lastRunReach}) {
    list->reserve(colliders + 1);
  }
  _carried.reserve(colliders);
  _gaps.reserve(colliders);
  if (_candidates.size() < colliders) _candidates.resize(colliders);
  _roomFor = colliders;
}

void Physics2D::Gather() {
  if (_colliders.size() > _roomFor) KeepRoomFor(2 * _colliders.size());
  _sweep.clear();
  _shapes.clear();
  _sides.clear();
  _idle.clear();
  const ChangeRecord& changes = _engine.Changes();
  const ChangeMoment since = _since;
  const bool sameMatrix = !_matrixChanged;
  // Colliders made or freed move the structure too (they are attached or freed components).
  const bool actorsMayMove = _bodiesChanged || changes.StructureSince(since);
  _matrixChanged = false;
  _bodiesChanged = false;
  _wholeRuns = !changes.AnyComponentsSince(since) && _ended == 0;
  // Walked in the previous pass's sweep order, so the sweep comes out (nearly) sorted.
  bool sorted = true;
  for (Collider2D* c : _sweepOrder) {
    if (c == nullptr) continue;  // freed since
    if (!TakesPart(*c)) {
      _idle.push_back(c);
      continue;
    }
    const SceneObject& object = c->Object();
    // What the last pass worked out of a collider that took part in it holds unless the record
    // shows a change since; one that did not is worked out afresh. The placement is asked first
    // whatever the rest: asking tracks the object, so that a move after this pass marks it.
    const bool placed = ChangeRecord::PlacedSince(object, since);
    const bool tookPart = TookPart(*c);
    const bool sameShape = tookPart && !placed && !ChangeRecord::SettingsSince(*c, since);
    if (!sameShape) c->_shape = c->ShapeAt(c->WorldPlacement());
    const ColliderShape2D& shape = c->_shape;
    if (!shape.IsFinite()) {
      _idle.push_back(c);
      continue;
    }
    if (!tookPart || ChangeRecord::ComponentsSince(object, since)) {
      c->_stayListener = ListensToStay(object);
    }
    const bool newActor = (!tookPart || actorsMayMove) && RefreshActor(*c);
    const int layer = object.Layer();
    const bool trigger = c->IsTrigger();
    Side& side = _sides.emplace_back();
    side.collider = c;
    side.serial = c->_serial;
    side.stayListener = c->_stayListener;
    side.tookPart = tookPart;
    if (tookPart) {
      side.oldSweep = c->_sweepIndex;
      side.runBegin = side.oldSweep == 0 ? 0 : _lastRunEnds[side.oldSweep - 1];
      side.runEnd = _lastRunEnds[side.oldSweep];
    }
    // Live now and in the last pass, and its activation changed since: off and on again.
    side.restarted = tookPart && ChangeRecord::ActivationSince(*c, since);
    side.still = sameShape && sameMatrix && !side.restarted && !newActor &&
                 !ChangeRecord::LayerSince(object, since);
    if (!_sweep.empty() && SweepsBefore(shape.boundsMin.x, side.serial, _sweep.back().minX,
                                        _sides[_sides.size() - 2].serial)) {
      sorted = false;
    }
    _sweep.push_back({shape.boundsMin.x, shape.boundsMax.x, shape.boundsMin.y, shape.boundsMax.y,
                      c->_actor, _layerMasks[static_cast<std::size_t>(layer)], 1u << layer,
                      trigger, shape.IsLevelBox()});
    _shapes.push_back(shape);
  }
  if (!sorted) SortSweep();
  _sweepOrder.clear();
  for (const Side& side : _sides) _sweepOrder.push_back(side.collider);
  _sweepOrder.insert(_sweepOrder.end(), _idle.begin(), _idle.end());
}

bool Physics2D::RefreshActor(Collider2D& collider) {
  const SceneObject* actor = &collider.Actor();
  if (actor == collider._actor) return false;
  collider._actor = actor;
  return true;
}

// Every component counts, enabled or not: enabling one must not need a fresh look.
bool Physics2D::ListensToStay(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component* c = object.GetComponentAt(i);
    if (c != nullptr && c->Handles(Component::kNoTriggerStay)) return true;
  }
  return false;
}

bool Physics2D::SweepsBefore(float aMinX, std::uint32_t aSerial, float bMinX,
                             std::uint32_t bSerial) {
  if (aMinX != bMinX) return aMinX < bMinX;
  return aSerial < bSerial;
}

// (left x, serial) is a strict total order, so the result is the same whatever the sort.
// Sorts the places, insertion sort for the usual small moves, a full sort once too much has
// moved (a shuffle), then puts the three lists in that order.
void Physics2D::SortSweep() {
  const std::size_t n = _sweep.size();
  _order.resize(n);
  for (std::size_t i = 0; i < n; ++i) _order[i] = static_cast<std::uint32_t>(i);
  auto before = [this](std::uint32_t a, std::uint32_t b) {
    return SweepsBefore(_sweep[a].minX, _sides[a].serial, _sweep[b].minX, _sides[b].serial);
  };
  const std::size_t shiftLimit = 4 * n + 64;
  std::size_t shifts = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (!before(_order[i], _order[i - 1])) continue;
    const std::uint32_t moving = _order[i];
    std::size_t j = i;
    while (j > 0 && before(moving, _order[j - 1])) {
      _order[j] = _order[j - 1];
      --j;
    }
    _order[j] = moving;
    shifts += i - j;
    if (shifts > shiftLimit) {
      std::sort(_order.begin(), _order.end(), before);
      break;
    }
  }
  auto permute = [this](auto& list, auto& scratch) {
    scratch.clear();
    for (const std::uint32_t k : _order) scratch.push_back(list[k]);
    list.swap(scratch);
  };
  permute(_sweep, _sweepScratch);
  permute(_shapes, _shapesScratch);
  permute(_sides, _sidesScratch);
}

// The usual case in a crowd that holds together, kept small enough to inline: the pair is the
// one at a's cursor, neither side was switched off and on, and nobody listens to its stay.
inline void Physics2D::Found(const Side& a, const Side& b, std::uint32_t& cursor) {
  const bool aLow = a.serial < b.serial;
  const Side& low = aLow ? a : b;
  const Side& high = aLow ? b : a;
  const std::uint64_t key = (std::uint64_t{low.serial} << 32) | high.serial;
  if (cursor < a.runEnd && !low.stayListener && !high.stayListener) {
    Contact& old = _contacts[cursor];
    if (old.key == key && !a.restarted && !b.restarted) {
      old.matched = true;
      ++cursor;
      _found.push_back({key, low.collider, high.collider, b.sweepIndex - a.sweepIndex,
                        /*matched=*/false, /*quiet=*/true});
      ++_quietCount;
      return;
    }
  }
  FoundElsewhere(a, b, cursor);
}

void Physics2D::FindPairs() {
  const std::size_t lastCount = _lastRunEnds.size();  // the last pass's sweep
  _triggers.clear();
  _moved.clear();
  _movedTriggers.clear();
  _runEnds.clear();
  _runReach.clear();
  _stillFrom.assign(lastCount, 0);
  _carried.assign(lastCount, 0);
  for (std::size_t i = 0; i < _sides.size(); ++i) {
    Side& side = _sides[i];
    const auto index = static_cast<std::uint32_t>(i);
    side.sweepIndex = index;
    const bool trigger = _sweep[i].trigger;
    if (trigger) _triggers.push_back(index);
    if (!side.still) {
      _moved.push_back(index);
      if (trigger) _movedTriggers.push_back(index);
    } else {
      _stillFrom[side.oldSweep] = index << 2 | kStill | (side.stayListener ? kListens : 0);
    }
    if (!side.tookPart || side.oldSweep != index) side.collider->_sweepIndex = index;
  }
  _dirtyBefore.resize(lastCount + 1);
  _dirtyBefore[0] = 0;
  for (std::size_t k = 0; k < lastCount; ++k) {
    _dirtyBefore[k + 1] = _dirtyBefore[k] + ((_stillFrom[k] & kStill) == 0 ? 1u : 0u);
  }
  const std::size_t n = _sweep.size();
  // Sized with _sweep's capacity, so it grows only when _sweep does.
  std::uint32_t* candidates = _candidates.data();
  // The first of _triggers, _moved and _movedTriggers after i.
  std::size_t nextTrigger = 0;
  std::size_t nextMoved = 0;
  std::size_t nextMovedTrigger = 0;
  for (std::size_t i = 0; i < n; ++i) {
    while (nextTrigger < _triggers.size() && _triggers[nextTrigger] <= i) ++nextTrigger;
    while (nextMoved < _moved.size() && _moved[nextMoved] <= i) ++nextMoved;
    while (nextMovedTrigger < _movedTriggers.size() && _movedTriggers[nextMovedTrigger] <= i) {
      ++nextMovedTrigger;
    }
    const SweepEntry& sa = _sweep[i];
    const Side& side = _sides[i];
    // The pairs that pass the filters are noted, then tested exactly. A solid only looks at the
    // triggers after it: two solids never pair. A still one only looks at those not still.
    std::size_t count = 0;
    if (side.still) {
      const std::vector<std::uint32_t>& others = sa.trigger ? _moved : _movedTriggers;
      for (std::size_t k = sa.trigger ? nextMoved : nextMovedTrigger; k < others.size(); ++k) {
        const std::uint32_t j = others[k];
        const SweepEntry& sb = _sweep[j];
        if (sb.minX >= sa.maxX) break;
        if (!Passes(sa, sb)) continue;
        candidates[count++] = j;
      }
    } else if (sa.trigger) {
      for (std::size_t j = i + 1; j < n; ++j) {
        const SweepEntry& sb = _sweep[j];
        if (sb.minX >= sa.maxX) break;  // sorted: no later one reaches a
        if (!Passes(sa, sb)) continue;
        candidates[count++] = static_cast<std::uint32_t>(j);
      }
    } else {
      for (std::size_t k = nextTrigger; k < _triggers.size(); ++k) {
        const std::uint32_t j = _triggers[k];
        const SweepEntry& sb = _sweep[j];
        if (sb.minX >= sa.maxX) break;
        if (!Passes(sa, sb)) continue;
        candidates[count++] = j;
      }
    }
    const std::uint32_t runBegin = Position();
    const int quietBefore = _quietCount;
    // The candidates that overlap are kept in place, in order, then handed on: in a drifting
    // field the overlap test is a coin toss that a branch would mispredict.
    std::size_t hits = 0;
    const ColliderShape2D& shape = _shapes[i];
    if (sa.level) {
      for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t j = candidates[k];
        const bool overlap = _sweep[j].level
                                 ? ColliderShape2D::LevelBoxesOverlap(shape, _shapes[j])
                                 : ColliderShape2D::Overlap(shape, _shapes[j]);
        candidates[hits] = j;
        hits += overlap ? 1u : 0u;
      }
    } else {
      for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t j = candidates[k];
        candidates[hits] = j;
        hits += ColliderShape2D::Overlap(shape, _shapes[j]) ? 1u : 0u;
      }
    }
    if (side.still) {
      if (hits != 0 || !CarryWholeRun(side)) CarryRun(side, candidates, hits);
    } else {
      std::uint32_t cursor = side.runBegin;
      for (std::size_t k = 0; k < hits; ++k) Found(side, _sides[candidates[k]], cursor);
    }
    const std::uint32_t runEnd = Position();
    _runEnds.push_back(runEnd);
    const bool allQuiet = runEnd - runBegin == static_cast<std::uint32_t>(_quietCount - quietBefore);
    if (runEnd == runBegin || !allQuiet) {
      _runReach.push_back(kNone);
    } else if (side.still && _carried[side.oldSweep] != 0) {
      _runReach.push_back(_lastRunReach[side.oldSweep]);
    } else {
      _runReach.push_back(_found.back().partnerOffset);
    }
  }
}

bool Physics2D::Passes(const SweepEntry& a, const SweepEntry& b) {
  if (b.minY >= a.maxY || a.minY >= b.maxY) return false;
  return (a.trigger || b.trigger) && (a.meets & b.layerBit) != 0 && a.actor != b.actor;
}

// `a` sweeps before `b`. The pair is new (enter), the same as last pass (stay), or one side
// was switched off and on since (exit, then enter). `cursor` follows a's run.
void Physics2D::FoundElsewhere(const Side& a, const Side& b, std::uint32_t& cursor) {
  const bool aLow = a.serial < b.serial;
  const Side& low = aLow ? a : b;
  const Side& high = aLow ? b : a;
  const std::uint64_t key = (std::uint64_t{low.serial} << 32) | high.serial;
  std::uint32_t was = cursor < a.runEnd && _contacts[cursor].key == key
                          ? cursor
                          : FindInRun(key, a.runBegin, a.runEnd, cursor);
  if (was != kNone) {
    cursor = was + 1;
  } else {
    was = FindInRun(key, b.runBegin, b.runEnd, b.runBegin);
  }
  const std::uint32_t index = Position();
  _found.push_back({key, low.collider, high.collider, b.sweepIndex - a.sweepIndex});
  if (was == kNone) {
    _events.push_back({key, low.collider, high.collider, index, EventKind::Enter});
    return;
  }
  Contact& old = _contacts[was];
  old.matched = true;
  if (!a.restarted && !b.restarted) {
    if (low.stayListener || high.stayListener) {
      _events.push_back({key, low.collider, high.collider, index, EventKind::Stay});
    } else {
      _found.back().quiet = true;
      ++_quietCount;
    }
    return;
  }
  _events.push_back({key, old.low, old.high, 0, EventKind::Exit});
  _events.push_back({key, low.collider, high.collider, index, EventKind::Enter});
}

// A still collider's run: last pass's pairs with other still colliders, carried over as they
// were, merged in sweep order with the pairs found with those not still (`hits`, sweep indices
// in order).
void Physics2D::CarryRun(const Side& a, const std::uint32_t* hits, std::size_t hitCount) {
  std::uint32_t cursor = a.runBegin;
  std::size_t h = 0;
  for (std::uint32_t p = a.runBegin; p < a.runEnd; ++p) {
    Contact& old = _contacts[p];
    if (old.key == 0) continue;
    const std::uint32_t partner = _stillFrom[a.oldSweep + old.partnerOffset];
    // A pair with one not still is found again by the sweep, from whichever side comes first.
    if ((partner & kStill) == 0) continue;
    const std::uint32_t at = partner >> 2;
    for (; h < hitCount && hits[h] < at; ++h) FoundElsewhere(a, _sides[hits[h]], cursor);
    old.matched = true;
    const std::uint32_t index = Position();
    _found.push_back({old.key, old.low, old.high, at - a.sweepIndex});
    if (a.stayListener || (partner & kListens) != 0) {
      _events.push_back({old.key, old.low, old.high, index, EventKind::Stay});
    } else {
      _found.back().quiet = true;
      ++_quietCount;
    }
  }
  for (; h < hitCount; ++h) FoundElsewhere(a, _sides[hits[h]], cursor);
}

// A still collider with no pair among those not still, whose run of quiet stays reaches only
// still colliders with none come between them in the sweep: each pair's partner keeps its place
// relative to `a`, so the run is taken as it was and needs no look at its pairs. Where it would
// land where it already lies in the last pass's list it is not even copied (a gap, see
// SettleList).
bool Physics2D::CarryWholeRun(const Side& a) {
  if (!_wholeRuns || _lastRunReach[a.oldSweep] == kNone) return false;
  const std::uint32_t last = a.oldSweep + _lastRunReach[a.oldSweep];
  if (_dirtyBefore[last + 1] != _dirtyBefore[a.oldSweep]) return false;
  if ((_stillFrom[last] >> 2) - a.sweepIndex != last - a.oldSweep) return false;
  if (a.runBegin == Position()) {
    if (!_gaps.empty() && _gaps.back().end == a.runBegin) {
      _gaps.back().end = a.runEnd;
    } else {
      _gaps.push_back({a.runBegin, a.runEnd});
    }
    _gapTotal += a.runEnd - a.runBegin;
  } else {
    _found.insert(_found.end(), _contacts.begin() + a.runBegin, _contacts.begin() + a.runEnd);
  }
  _quietCount += static_cast<int>(a.runEnd - a.runBegin);
  _carried[a.oldSweep] = 1;
  return true;
}

// This pass's list is the gaps (runs left where they lie in the last pass's list) with _found's
// pairs filling the places between them, in order. When it is as long as the last pass's, the
// pairs between are written over the old ones in place; else both are copied into a fresh list.
// After CollectExits, the last pass's pairs are not needed any more.
void Physics2D::SettleList() {
  // The three lists trade places: they grow together, so a new peak allocates once for each.
  const std::size_t total = _gapTotal + _found.size();
  const std::size_t room =
      std::max({total, _contacts.capacity(), _found.capacity(), _settled.capacity()});
  for (auto* list : {&_contacts, &_found, &_settled}) list->reserve(room);
  if (_gaps.empty()) {
    _contacts.swap(_found);
    return;
  }
  const bool inPlace = total == _contacts.size();
  if (!inPlace) _settled.clear();
  std::size_t from = 0;  // next of _found
  std::uint32_t at = 0;  // next place of the list
  auto fill = [&](std::uint32_t until) {
    const std::size_t n = until - at;
    if (inPlace) {
      std::copy_n(_found.begin() + static_cast<std::ptrdiff_t>(from), n,
                  _contacts.begin() + at);
    } else {
      _settled.insert(_settled.end(), _found.begin() + static_cast<std::ptrdiff_t>(from),
                      _found.begin() + static_cast<std::ptrdiff_t>(from + n));
    }
    from += n;
    at = until;
  };
  for (const Gap& gap : _gaps) {
    fill(gap.begin);
    if (!inPlace) {
      _settled.insert(_settled.end(), _contacts.begin() + gap.begin, _contacts.begin() + gap.end);
    }
    at = gap.end;
  }
  fill(static_cast<std::uint32_t>(total));
  if (!inPlace) _contacts.swap(_settled);
}

// From `from` to the end of the run, then from its start: pairs mostly come in last pass's order.
std::uint32_t Physics2D::FindInRun(std::uint64_t key, std::uint32_t begin, std::uint32_t end,
                                   std::uint32_t from) const {
  for (std::uint32_t p = from; p < end; ++p) {
    if (_contacts[p].key == key) return p;
  }
  for (std::uint32_t p = begin; p < from && p < end; ++p) {
    if (_contacts[p].key == key) return p;
  }
  return kNone;
}

// Last pass's contacts this pass did not find: separated, or a side no longer takes part.
// The last pass's list is its runs one after the other, in its sweep order.
void Physics2D::CollectExits() {
  std::uint32_t begin = 0;
  for (std::size_t k = 0; k < _lastRunEnds.size(); ++k) {
    const std::uint32_t end = _lastRunEnds[k];
    if (_carried[k] == 0) {
      for (std::uint32_t p = begin; p < end; ++p) {
        const Contact& c = _contacts[p];
        if (c.key != 0 && !c.matched) _events.push_back({c.key, c.low, c.high, 0, EventKind::Exit});
      }
    }
    begin = end;
  }
}

void Physics2D::SortEvents() {
  std::sort(_events.begin(), _events.end(), [](const Event& a, const Event& b) {
    const bool aExit = a.kind == EventKind::Exit;
    const bool bExit = b.kind == EventKind::Exit;
    if (aExit != bExit) return aExit;
    return a.key < b.key;
  });
}

void Physics2D::Deliver() {
  const ChangeRecord& changes = _engine.Changes();
  std::size_t i = 0;
  for (; i < _events.size() && _events[i].kind == EventKind::Exit; ++i) {
    const Event& e = _events[i];
    Notify(EventKind::Exit, *e.low, *e.high);
    Notify(EventKind::Exit, *e.high, *e.low);
  }
  std::uint64_t lastKey = 0;
  for (; i < _events.size(); ++i) {
    if (changes.AttachedSince(_seen) && _quietCount > 0) {
      // A component joined an object during delivery and may listen to the quiet pairs still
      // to come.
      DeliverWithQuietStays(i, lastKey);
      return;
    }
    lastKey = _events[i].key;
    DeliverOne(_events[i]);
  }
  if (changes.AttachedSince(_seen) && _quietCount > 0) DeliverWithQuietStays(i, lastKey);
}

void Physics2D::DeliverWithQuietStays(std::size_t from, std::uint64_t afterKey) {
  _late.assign(_events.begin() + static_cast<std::ptrdiff_t>(from), _events.end());
  for (std::size_t index = 0; index < _contacts.size(); ++index) {
    const Contact& c = _contacts[index];
    if (c.quiet && c.key != 0 && c.key > afterKey) {
      _late.push_back({c.key, c.low, c.high, static_cast<std::uint32_t>(index), EventKind::Stay});
    }
  }
  std::sort(_late.begin(), _late.end(),
            [](const Event& a, const Event& b) { return a.key < b.key; });
  for (std::size_t i = 0; i < _late.size(); ++i) DeliverOne(_late[i]);
}

void Physics2D::DeliverOne(const Event& e) {
  if (!TakesPart(*e.low) || !TakesPart(*e.high)) {
    // Switched off earlier in this pass: a new pair never began; an old one exits next pass.
    if (e.kind == EventKind::Enter) EndContact(_contacts[e.contact]);
    return;
  }
  Notify(e.kind, *e.low, *e.high);
  Notify(e.kind, *e.high, *e.low);
}

void Physics2D::Notify(EventKind kind, Collider2D& self, Collider2D& other) {
  SceneObject& object = self.Object();
  const std::uint8_t callback = kind == EventKind::Enter  ? Component::kNoTriggerEnter
                                : kind == EventKind::Stay ? Component::kNoTriggerStay
                                                          : Component::kNoTriggerExit;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (c == nullptr || !c->Handles(callback) || !c->IsActiveAndEnabled()) continue;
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
  const std::uint64_t key = (std::uint64_t{std::min(a._serial, b._serial)} << 32) |
                            std::max(a._serial, b._serial);
  for (const Collider2D* c : {&a, &b}) {
    if (c->_world != this || !TookPart(*c)) continue;
    const std::uint32_t begin = c->_sweepIndex == 0 ? 0 : _lastRunEnds[c->_sweepIndex - 1];
    if (FindInRun(key, begin, _lastRunEnds[c->_sweepIndex], begin) != kNone) return true;
  }
  return false;
}

}  // namespace hs
