#pragma once
// 2D trigger contacts: the layer matrix, the colliders of one engine, and the contact pass run
// in the Triggers stage (after pending Starts, before Updates; so it sees the moves of the
// previous frame). Make one per engine, after it, and let it die before it:
//
//   Engine& engine = ...;
//   Physics2D physics(engine);   // colliders made from now on (and those already there) join it
//
// CONTACT RULES (one pass per frame):
//  - A collider takes part while it is enabled, its object active in hierarchy and not
//    destroyed. A pair counts when at least one side is a trigger, the two belong to different
//    actors (Collider2D::Actor: the object that carries the body), the layer matrix lets their
//    objects' layers meet, and their shapes overlap (collider_shape_2d.hpp: strict overlap).
//  - Enter (begin) when a counted pair overlaps in a pass and did not in the previous one. This
//    covers a collider enabled, an object activated or an object moved (teleported) so that it
//    overlaps. A collider that is switched off and on again between two passes begins its
//    contacts afresh (exit, then enter), so a sword enabled anew for every swing hits anew.
//  - Stay in every later pass while the pair still overlaps.
//  - Exit in the first pass the pair no longer counts: separated, a side disabled, deactivated,
//    or moved to an ignored layer. When a side is destroyed the exit is delivered at its
//    teardown (end of the frame), while both colliders still exist.
//
// DELIVERY: per pass, first every exit, then every enter and stay, each in pair order (pairs are
// ordered by the colliders' creation serials, lower first). For one pair, the components of the
// lower-serial collider's object are called first (in component order, `other` = the other
// collider), then those of the other object. Only the colliders' own objects are called, and
// only components that are enabled and active at the moment of the call: a callback that
// deactivates its object stops further callbacks to it. A pair whose collider was switched off
// earlier in the same pass is skipped (if new, it never began, so it never exits). An object
// switched off receives no exit itself (nothing is called on inactive components); its
// partners do.
//
// Solid (non-trigger) colliders only ever appear as the other side of a trigger contact: there
// is no collision response and no rigid body.
//
// Memory: the pass reuses its vectors; a warm frame with a steady number of colliders and
// contacts allocates nothing.
//
// HOW (the invariants the pass keeps): the broad phase is a sort-and-sweep on x over the last
// pass's order, insertion-sorted, pairs tested on y then exactly. The contacts are the pairs the
// last pass found, in the order it found them: each collider's pairs with the colliders after it
// in the sweep form one run, found through the collider's place in that sweep. A pass looks
// a pair up in the run of the collider it sweeps from (where it usually is, right after the last
// one found), else in the partner's run (the two swapped places), else it is new; whatever went
// unmatched has ended. So nothing is hashed or sorted but this pass's events. A pass skips the
// callbacks no component of an object handles (component.hpp), so a pair whose objects have no
// Stay listener costs no call while it stays.
// A collider is still in a pass when nothing its pairs depend on changed since the last pass,
// which it took part in. The pass takes a checkpoint of the engine's change record
// (change_record.hpp) and reads what changed since the last pass's: its object's placement
// and its settings (so its shape and trigger flag), its activation (a collider switched off
// and on), its object's layer, and its actor. Actors are only looked up again once the
// record's structure changed (objects made, freed, moved in the hierarchy; colliders among the
// components made or freed) or a collider turned trigger or solid. That, and the layer matrix,
// are the pass's own business, not the scene's, so it notes their changes itself. Two still
// colliders overlap now exactly when they did, so their pair is carried over from the last
// pass's list untested, and a still collider only sweeps for the colliders that are not. A still collider's run that
// holds only quiet stays with still colliders, none come between them in the sweep, is taken
// whole; where it lands where it already lies in the last pass's list it stays there (a gap)
// and only the pairs between the gaps are written. So a crowd standing round the player costs
// a read of each collider and object, and little per contact.

#include <array>
#include <cstdint>
#include <vector>

#include "host/core/change_record.hpp"
#include "host/core/frame_stage.hpp"
#include "host/physics/collider_shape_2d.hpp"

namespace hs {

class Collider2D;
class Component;
class Engine;
class SceneObject;

class Physics2D final : public IFrameStage {
 public:
  static constexpr int kLayerCount = 32;

  explicit Physics2D(Engine& engine);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The Physics2D made for `engine`, or null.
  static Physics2D* Of(const Engine& engine);

  // Layer matrix (symmetric; every pair of layers meets by default). Layers outside 0..31 are
  // refused with a log line.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // State as of the last pass.
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  int ContactCount() const { return _contactCount; }
  int ColliderCount() const { return static_cast<int>(_colliders.size()); }

  // The contact pass (the engine calls it in the Triggers stage).
  void RunStage(Engine& engine) override;

 private:
  friend class Collider2D;

  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // What the sweep reads of a collider taking part, packed so the inner loop stays in cache.
  struct SweepEntry {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    const SceneObject* actor = nullptr;
    std::uint32_t meets = 0;     // the layer matrix row of its layer
    std::uint32_t layerBit = 0;  // 1 << its layer
    bool trigger = false;
    bool level = false;  // an unturned box (ColliderShape2D::IsLevelBox)
  };
  // What a found pair needs of each side, packed apart from the sweep's data.
  struct Side {
    Side() {}  // so that a new one is not cleared before it is filled
    Collider2D* collider = nullptr;
    std::uint32_t serial = 0;
    std::uint32_t sweepIndex = 0;
    std::uint32_t runBegin = 0;  // its run in _contacts (empty unless it took part last pass)
    std::uint32_t runEnd = 0;
    std::uint32_t oldSweep = 0;  // its place in the last pass's sweep, if it took part
    bool stayListener = false;  // its object may handle OnTriggerStay2D
    bool tookPart = false;      // in the last pass
    bool still = false;
    // Switched off and on since the last pass (which it took part in, if it has pairs there):
    // its pairs begin afresh.
    bool restarted = false;
  };
  // A pair that overlapped in a pass: `low` has the lower serial.
  struct Contact {
    std::uint64_t key = 0;  // low serial << 32 | high serial; 0 once ended between passes
    Collider2D* low = nullptr;
    Collider2D* high = nullptr;
    // In the sweep of the pass that made it: the partner's place less the place of the run's
    // owner (the side that sweeps first, whose run holds the pair).
    std::uint32_t partnerOffset = 0;
    bool matched = false;  // found again by the pass after the one that made it
    bool quiet = false;    // stayed in the pass that made it, with no Stay listener to call
  };
  enum class EventKind : std::uint8_t { Enter, Stay, Exit };
  struct Event {
    std::uint64_t key = 0;
    Collider2D* low = nullptr;
    Collider2D* high = nullptr;
    std::uint32_t contact = 0;  // Enter and Stay: its index in _contacts
    EventKind kind = EventKind::Enter;
  };
  struct Ending {
    std::uint64_t key = 0;
    Collider2D* other = nullptr;
  };

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // A collider turned trigger or solid: the actors below its object may change.
  void NoteBodiesChanged() { _bodiesChanged = true; }
  // Looks the collider's actor up; whether it differs from the one it had (and keeps it).
  static bool RefreshActor(Collider2D& collider);
  // Exits of every contact of a collider being destroyed, delivered now.
  void EndContactsOf(Collider2D& collider);

  bool LayersMeet(int a, int b) const;
  void KeepRoomFor(std::size_t colliders);
  void Gather();
  static bool ListensToStay(const SceneObject& object);
  void SortSweep();
  static bool SweepsBefore(float aMinX, std::uint32_t aSerial, float bMinX, std::uint32_t bSerial);
  void FindPairs();
  static bool Passes(const SweepEntry& a, const SweepEntry& b);
  void Found(const Side& a, const Side& b, std::uint32_t& cursor);
  void FoundElsewhere(const Side& a, const Side& b, std::uint32_t& cursor);
  void CarryRun(const Side& a, const std::uint32_t* hits, std::size_t hitCount);
  bool CarryWholeRun(const Side& a);
  void SettleList();
  // The place in this pass's list of the next pair found.
  std::uint32_t Position() const {
    return _gapTotal + static_cast<std::uint32_t>(_found.size());
  }
  std::uint32_t FindInRun(std::uint64_t key, std::uint32_t begin, std::uint32_t end,
                          std::uint32_t from) const;
  void CollectExits();
  void SortEvents();
  void Deliver();
  void DeliverWithQuietStays(std::size_t from, std::uint64_t afterKey);
  void DeliverOne(const Event& e);
  void EndContact(Contact& contact);
  static bool TakesPart(const Collider2D& collider);
  bool TookPart(const Collider2D& collider) const;
  static void Notify(EventKind kind, Collider2D& self, Collider2D& other);

  Engine& _engine;
  StageId _stageId = 0;
  std::uint32_t _nextSerial = 1;
  std::array<std::uint32_t, kLayerCount> _layerMasks{};
  bool _matrixChanged = false;  // since the last pass
  bool _bodiesChanged = false;  // since the last pass (NoteBodiesChanged)
  ChangeMoment _seen = 0;       // the change record's checkpoint of this pass
  ChangeMoment _since = 0;      // ... and of the last one
  std::vector<Collider2D*> _colliders;
  // Every collider (a hole where one was freed since): first the last pass's, by their places
  // in its sweep, then the others.
  std::vector<Collider2D*> _sweepOrder;
  std::vector<Collider2D*> _idle;        // scratch: colliders left out of this pass
  // The colliders taking part in this pass, sorted by (left x, serial): bounds and filters,
  // shapes, pair data, each in that order.
  std::vector<SweepEntry> _sweep;
  std::vector<ColliderShape2D> _shapes;
  std::vector<Side> _sides;
  std::vector<std::uint32_t> _order;  // scratch of SortSweep, with the three below
  std::vector<SweepEntry> _sweepScratch;
  std::vector<ColliderShape2D> _shapesScratch;
  std::vector<Side> _sidesScratch;
  std::vector<std::uint32_t> _triggers;  // sweep indices of the triggers, in order
  std::vector<std::uint32_t> _moved;     // sweep indices of the colliders not still, in order
  std::vector<std::uint32_t> _movedTriggers;  // those of them that are triggers
  // By a collider's place in the last pass's sweep, if it is still now: its place in this one
  // << 2 | kStill | kListens (its object may handle Stay); else 0.
  static constexpr std::uint32_t kStill = 2;
  static constexpr std::uint32_t kListens = 1;
  std::vector<std::uint32_t> _stillFrom;
  std::vector<std::uint32_t> _dirtyBefore;  // how many of the last sweep's first k are not still
  // Per place in a pass's sweep: where its run ends in that pass's list, and, if the run is
  // all quiet stays, its last pair's partnerOffset (else kNone). The last pass's, and this
  // pass's in the making.
  std::vector<std::uint32_t> _runEnds;
  std::vector<std::uint32_t> _runReach;
  std::vector<std::uint32_t> _lastRunEnds;
  std::vector<std::uint32_t> _lastRunReach;
  std::vector<std::uint8_t> _carried;  // by last sweep place: its run was carried over whole
  // Whole runs may be carried over only if nobody's components changed and no pair of the last
  // pass's list was ended since it was made.
  std::uint32_t _ended = 0;  // pairs of _contacts ended since it was made
  bool _wholeRuns = false;
  std::vector<std::uint32_t> _candidates;  // scratch: sweep indices that pass the filters
  std::size_t _roomFor = 0;  // the number of colliders the per-collider lists have room for
  std::vector<Contact> _contacts;        // the last pass's pairs, in runs
  std::vector<Contact> _found;           // this pass's pairs but the gaps; becomes _contacts
  // Whole runs of this pass that lie where they lay in the last pass's list, in order.
  struct Gap {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  std::vector<Gap> _gaps;
  std::uint32_t _gapTotal = 0;
  std::vector<Contact> _settled;  // scratch of SettleList
  int _contactCount = 0;                 // _contacts whose key is not 0
  // This pass's events: exits first, then enters and stays, each in key order. Stays are only
  // made for pairs whose objects may listen; the others are marked quiet in _contacts, in case
  // a component is added during delivery.
  std::vector<Event> _events;
  int _quietCount = 0;
  std::vector<Event> _late;  // scratch of DeliverWithQuietStays
  std::vector<Ending> _ending;
  bool _inPass = false;
};

}  // namespace hs
