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
// Every build takes a checkpoint of the engine's change record (change_record.hpp) and reads
// what changed since the last build's.
//
// The walk: both passes follow a plan of the hierarchy, made again whenever the record's
// structure changed since the last build (objects made, freed, moved in the hierarchy;
// components attached or freed): the objects in hierarchy order (pre-order, each with the end
// of its subtree, so an inactive one skips its subtree at once) that carry a component the
// builder cares about or lie above one, and those components with their roles (component.hpp:
// what each class states it is). Components are only freed between frames, so the plan's
// components are alive for the whole build. Activity, enabled flags and destruction marks are
// read live every frame. The world pass visits only the nodes that carry a drawable or a
// canvas and skips those not active in the hierarchy, which is what a walk skipping inactive
// and destroyed subtrees reaches. DrawWorld and Emit must not change the hierarchy (they are
// const and add items only).
//
// Plain sprite renderers (the bulk of the world pass) are not asked again while nothing they
// draw from has changed: the item one added in the last build is copied over from the last
// list while the record shows no change of its object's placement or its settings since the
// last build, and the sprite library's Revision is the one it was made at (see SpriteDraw);
// one drawn under a clip rect is always asked again. The library's revision is the one thing
// the builder watches itself: the library is a service, not part of the scene, so the record
// does not see it.
//
// Memory: both lists (this build's and the last, which trade places every build), the plan
// and the scratch lists keep their capacity, so a warm frame with the same content allocates
// nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/change_record.hpp"
#include "host/core/component.hpp"
#include "host/core/frame_stage.hpp"
#include "host/services/draw_list.hpp"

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
  // The roles the builder draws.
  static constexpr ComponentRoles kDrawn =
      component_role::kWorldDrawable | component_role::kGraphic | component_role::kCanvasGroup |
      component_role::kCanvas | component_role::kRectMask;

  // An object of the plan: its components of interest are items [firstItem, firstItem +
  // itemCount); the nodes of its subtree follow it up to `end`.
  struct PlanNode {
    const SceneObject* object = nullptr;
    std::uint32_t end = 0;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;
  };
  static constexpr std::uint32_t kNoDraw = UINT32_MAX;
  struct PlanItem {
    Component* component = nullptr;
    // Its IWorldDrawable part, for a world drawable other than a sprite renderer.
    const IWorldDrawable* drawable = nullptr;
    ComponentRoles roles = 0;
    std::uint32_t draw = kNoDraw;  // a plain sprite renderer's slot in _draws
  };
  // What a plain sprite renderer drew in the last build: made again when the record shows a
  // change of the object's placement or the renderer's settings since then, or the library's
  // revision moved (the only ways it could draw anything else), else taken over from the last
  // list.
  static constexpr std::uint32_t kDrewNothing = UINT32_MAX;
  struct SpriteDraw {
    std::uint64_t build = 0;  // the build it was made or taken over in; 0: never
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

  // Draws the world objects of every planned object, and gathers the canvases met on the way
  // (active objects only) in hierarchy order.
  void DrawWorldObjects();
  // A planned component other than a plain sprite renderer, on plan node `node`.
  void DrawWorldComponent(const PlanItem& item, std::uint32_t node);
  // A plain sprite renderer on `object` (its own), with its slot in _draws.
  void DrawSprite(const SpriteRenderer& renderer, const SceneObject& object, SpriteDraw& draw);
  // Asks the renderer itself.
  void RedrawSprite(const SpriteRenderer& renderer, SpriteDraw& draw);
  // Emits the graphics of the node's object and its subtree in hierarchy order; `alpha` is the
  // canvas-group alpha from above.
  void DrawCanvasNode(std::uint32_t node, float alpha);
  // Folds one component into the canvas-group alpha.
  static void ApplyGroup(const PlanItem& item, float& alpha);
  // The enabled rect mask among the node's items, or null.
  const RectMask2D* MaskOf(const PlanNode& node) const;
  void EmitGraphic(const PlanItem& item, float alpha);

  Engine& _engine;
  const SpriteLibrary& _sprites;
  StageId _stage = 0;
  DrawList _list;
  DrawList _last;  // the list of the build before, kept to take sprites over from
  std::uint64_t _builds = 0;
  ChangeMoment _seen = 0;   // the record's checkpoint of this build
  ChangeMoment _since = 0;  // ... and of the last one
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
  bool _planStale = true;
  DrawRect _screen{};   // this frame's screen, pixels
  DrawRect _visible{};  // the part of it the canvas node being drawn may show (its masks)
};

}  // namespace hs
