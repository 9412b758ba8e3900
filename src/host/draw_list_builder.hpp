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
//                  alpha of its canvas groups; graphics wholly outside the screen are skipped
//
// Memory: the list and the scratch lists keep their capacity, so a warm frame with the same
// content allocates nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/draw_list.hpp"
#include "host/frame_stage.hpp"

namespace hs {

class Canvas;
class CanvasGroup;
class Component;
class Engine;
class Graphic;
class IWorldDrawable;
class SceneObject;
class SpriteLibrary;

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
  };
  const Kinds& KindsOf(const Component& component);

  // Draws the world objects of `object` and its subtree, and gathers the canvases met on the
  // way (active objects only) in hierarchy order.
  void DrawWorldObjects(const SceneObject& object);
  // Emits the graphics of `object` and its subtree in hierarchy order; `alpha` is the
  // canvas-group alpha from above.
  void DrawCanvasObject(const SceneObject& object, float alpha);

  Engine& _engine;
  const SpriteLibrary& _sprites;
  StageId _stage = 0;
  DrawList _list;
  std::vector<std::pair<HookId, WorldHook>> _hooks;
  HookId _lastHook = 0;
  std::vector<Canvas*> _canvases;
  std::unordered_map<const std::type_info*, Kinds> _kinds;  // grows once per component class
  DrawRect _screen{};  // this frame's screen, pixels
};

}  // namespace hs
