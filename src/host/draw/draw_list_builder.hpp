#pragma once
// Builds the frame's DrawList in the engine's Draw stage (the last step of a frame) and owns
// it; the app hands List() to the renderer after each Step.
//
//   1. camera      the main camera (Camera::Main): centre, half-height, clear colour; the
//                  DrawList defaults without one
//   2. world pass  DrawWorld on every active, enabled IWorldDrawable (SpriteRenderer,
//                  particles, ...) in hierarchy order, then the world hooks in the order added
//   3. canvas pass the root canvases by sort order (canvas.hpp), each fitted to the screen
//                  first; in each, every active, enabled Graphic in hierarchy order, with the
//                  alpha of its canvas groups; an enabled RectMask2D clips the subtree below
//                  its object to its screen rect; graphics wholly outside the screen (or their
//                  masks) are skipped
//
// The walk: both passes follow a plan of the hierarchy, made once and kept while
// SceneObject::StructureVersion() stays put: the objects in hierarchy order (pre-order, each
// with the end of its subtree, so an inactive one skips its subtree at once) that carry a
// component the builder cares about or lie above one, and those components with their kinds.
// Freeing a component does not move the version but moves the engine's ListenerEpoch: after
// that moved, the plan holds while every planned object has the ComponentCount it was planned
// with (adding one moves the version, so a count that differs has shrunk), and is made again
// at once otherwise. Components are only freed between frames, so the plan's components are
// alive for the whole build. Activity, enabled flags and destruction marks are read live every
// frame. The world pass visits only the nodes that carry a drawable or a canvas and skips
// those not active in the hierarchy, which is what a walk skipping inactive and destroyed
// subtrees reaches. DrawWorld and Emit must not change the hierarchy (they are const and add
// items only).
//
// Plain sprite renderers (the bulk of the world pass) are not asked again while nothing they
// draw from has changed: the item one added in the last build is copied over from the last
// list while its object's WorldStamp, its Revision and the sprite library's Revision are the
// ones it was made at (see SpriteDraw); one drawn under a clip rect is always asked again.
//
// Memory: both lists (this build's and the last, which trade places every build), the plan
// and the scratch lists keep their capacity, so a warm frame with the same content allocates
// nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

#include "host/services/draw_list.hpp"
#include "host/core/frame_stage.hpp"

namespace hs {

class Canvas;
class CanvasGroup;
class Component;
class Engine;
class Graphic;
class IWorldDrawable;
class RectMask2D;
class SceneObject;
class SpriteLibrary;
class SpriteRenderer;

class DrawListBuilder : public IFrameStage {
 public:
  using HookId = std::uint32_t;  // 0 is never issued
  using WorldHook = std::function<void(DrawList&)>;

  // Adds itself to the engine's Draw stage; removes itself when destroyed. Sprites are looked up
  // in `sprites` (sizes of sprite renderers).
  explicit DrawListBuilder(Engine& engine);
  DrawListBuilder(Engine& engine, const SpriteLibrary& sprites);
  ~DrawListBuilder() override;
  DrawListBuilder(const DrawListBuilder&) = delete;
  DrawListBuilder& operator=(const DrawListBuilder&) = delete;

  // The list of the latest frame.
  const DrawList& List() const { return _list; }

  // Extra world drawing that is not a component (called after the IWorldDrawables).
  HookId AddWorldHook(WorldHook hook);
  void RemoveWorldHook(HookId id);

  // Rebuilds the list now (the Draw stage calls it).
  void Build();
  void RunStage(Engine& engine) override;

 private:
  // What a component class is to the builder: the byte offsets from its Component base to the
  // interfaces it implements (kNot when it has none). The layout of a class is fixed, so one
  // dynamic_cast per class replaces one per component per frame.
  struct Kinds {
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    std::ptrdiff_t drawable = kNot;
    std::ptrdiff_t graphic = kNot;
    std::ptrdiff_t group = kNot;
    std::ptrdiff_t canvas = kNot;
    std::ptrdiff_t mask = kNot;
    // The class is SpriteRenderer itself (no subclass), drawn by a direct call: the bulk of
    // the world pass.
    bool spriteRenderer = false;
  };
  // One slot of the open-addressed class table; `type` null marks a free slot.
  struct KindSlot {
    const std::type_info* type = nullptr;
    Kinds kinds;
  };
  Kinds KindsOf(const Component& component);
  std::size_t SlotOf(const std::type_info* type) const;
  // Works out the kinds of a class not met before and files them at free slot `slot`.
  Kinds AddKinds(const Component& component, std::size_t slot);

  // An object of the plan: its components of interest are items [firstItem, firstItem +
  // itemCount); the nodes of its subtree follow it up to `end`.
  struct PlanNode {
    const SceneObject* object = nullptr;
    std::uint32_t end = 0;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;
    int componentCount = 0;  // the object's ComponentCount when planned
  };
  static constexpr std::uint32_t kNoDraw = UINT32_MAX;
  struct PlanItem {
    Component* component = nullptr;
    Kinds kinds;
    std::uint32_t draw = kNoDraw;  // a plain sprite renderer's slot in _draws
  };
  // What a plain sprite renderer drew in the last build: made again only when the object's
  // world stamp, the renderer's revision or the library's revision moved since (the only ways
  // it could draw anything else), else taken over from the last list.
  static constexpr std::uint32_t kDrewNothing = UINT32_MAX;
  struct SpriteDraw {
    std::uint64_t build = 0;  // the build it was made or taken over in; 0: never
    std::uint64_t stamp = 0;
    std::uint32_t revision = 0;
    std::uint32_t sprite = kDrewNothing;  // into _last.Sprites()
  };
  // A canvas met on the world pass, and the plan node of its object.
  struct FoundCanvas {
    Canvas* canvas = nullptr;
    std::uint32_t node = 0;
  };

  void RefreshPlan();
  // Plans `object` and its subtree; false (and nothing added) when none of it matters.
  bool PlanObject(const SceneObject& object);
  // True when the node's items still are its object's components (see the top comment).
  static bool ItemsCurrent(const PlanNode& node);

  // Draws the world objects of every planned object, and gathers the canvases met on the way
  // (active objects only) in hierarchy order.
  void DrawWorldObjects();
  // A planned component other than a plain sprite renderer, on plan node `node`.
  void DrawWorldComponent(Component& c, const Kinds& kinds, std::uint32_t node);
  // A plain sprite renderer on `object` (its own), with its slot in _draws.
  void DrawSprite(const SpriteRenderer& renderer, const SceneObject& object, SpriteDraw& draw);
  // Asks the renderer itself; `stamp` is its object's WorldStamp now.
  void RedrawSprite(const SpriteRenderer& renderer, std::uint64_t stamp, SpriteDraw& draw);
  // Emits the graphics of the node's object and its subtree in hierarchy order; `alpha` is the
  // canvas-group alpha from above.
  void DrawCanvasNode(std::uint32_t node, float alpha);
  // Folds one component into the canvas-group alpha.
  static void ApplyGroup(Component& c, const Kinds& kinds, float& alpha);
  // The enabled rect mask among the node's items, or null.
  const RectMask2D* MaskOf(const PlanNode& node) const;
  void EmitGraphic(Component& c, const Kinds& kinds, float alpha);

  Engine& _engine;
  const SpriteLibrary& _sprites;
  StageId _stage = 0;
  DrawList _list;
  DrawList _last;  // the list of the build before, kept to take sprites over from
  std::uint64_t _builds = 0;
  std::uint32_t _libraryRevision = 0;  // the sprite library's revision in the last world pass
  bool _libraryKept = false;           // ... and it is the same in this one
  std::vector<std::pair<HookId, WorldHook>> _hooks;
  HookId _lastHook = 0;
  std::vector<Canvas*> _canvases;
  std::vector<FoundCanvas> _found;
  std::vector<PlanNode> _nodes;
  std::vector<PlanItem> _items;
  std::vector<SpriteDraw> _draws;  // dropped with the plan
  // The nodes with a world drawable or a canvas among their items, in hierarchy order.
  std::vector<std::uint32_t> _worldNodes;
  std::uint64_t _planVersion = 0;
  std::uint64_t _planEpoch = 0;  // the engine's ListenerEpoch the plan is known to hold at
  bool _planStale = true;
  // Power-of-two sized, at most half full; grows once per new component class.
  std::vector<KindSlot> _kindSlots;
  std::size_t _kindCount = 0;
  DrawRect _screen{};   // this frame's screen, pixels
  DrawRect _visible{};  // the part of it the canvas node being drawn may show (its masks)
};

}  // namespace hs
