#pragma once
// The layout pass: once a frame, in the engine's Late stage (after Updates, routines and tweens,
// before the draw list), every active, enabled LayoutController sets its sizes and positions
// (layout_controller.hpp for the order). Values are written only when they change, so a still
// layout writes nothing and moves no cache. Pointer events at the start of the next frame see
// the rects of this pass.
//
// Memory: the list of controllers is kept while SceneObject::StructureVersion() stays and no
// controller was freed; a warm frame allocates nothing.

#include <cstdint>
#include <vector>

#include "host/core/frame_stage.hpp"

namespace hs {

class Engine;
class ITextMeasurer;
class LayoutController;

class LayoutSystem : public IFrameStage {
 public:
  // Adds itself to the engine's Late stage; removes itself when destroyed. `text` measures
  // labels for their preferred sizes (null: labels ask for nothing); it must outlive the system.
  explicit LayoutSystem(Engine& engine, ITextMeasurer* text = nullptr);
  ~LayoutSystem() override;
  LayoutSystem(const LayoutSystem&) = delete;
  LayoutSystem& operator=(const LayoutSystem&) = delete;

  void SetTextMeasurer(ITextMeasurer* text) { _text = text; }
  // Runs the pass now (the Late stage calls it).
  void Layout();
  void RunStage(Engine& engine) override;

 private:
  void RefreshControllers();

  Engine& _engine;
  ITextMeasurer* _text;
  StageId _stage = 0;
  std::vector<LayoutController*> _controllers;  // every one, active or not, in pass order
  std::uint64_t _structure = 0;
  std::uint64_t _freed = 0;
  bool _known = false;
};

}  // namespace hs
