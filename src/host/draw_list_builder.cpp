#include "host/draw_list_builder.hpp"

#include "host/camera.hpp"
#include "host/canvas.hpp"
#include "host/canvas_group.hpp"
#include "host/engine.hpp"
#include "host/graphic.hpp"
#include "host/sprite.hpp"
#include "host/world_drawable.hpp"

namespace hs {

DrawListBuilder::DrawListBuilder(Engine& engine)
    : DrawListBuilder(engine, SpriteLibrary::Shared()) {}

DrawListBuilder::DrawListBuilder(Engine& engine, const SpriteLibrary& sprites)
    : _engine(engine), _sprites(sprites) {
  _stage = engine.AddStage(FramePhase::Draw, *this, "DrawListBuilder");
  _canvases.reserve(8);
  _graphics.reserve(256);
}

DrawListBuilder::~DrawListBuilder() { _engine.RemoveStage(_stage); }

DrawListBuilder::HookId DrawListBuilder::AddWorldHook(WorldHook hook) {
  _hooks.emplace_back(++_lastHook, std::move(hook));
  return _lastHook;
}

void DrawListBuilder::RemoveWorldHook(HookId id) {
  std::erase_if(_hooks, [id](const auto& h) { return h.first == id; });
}

void DrawListBuilder::RunStage(Engine& /*engine*/) { Build(); }

void DrawListBuilder::Build() {
  _list.Clear();
  if (const Camera* camera = Camera::Main(_engine)) {
    _list.camera = CameraView{.center = camera->Object().Position().XY(),
                              .halfHeight = camera->OrthographicSize()};
    _list.clearColor = camera->BackgroundColor();
  }

  for (int i = 0; i < _engine.RootCount(); ++i) DrawWorldObjects(*_engine.GetRoot(i));
  for (auto& [id, hook] : _hooks) {
    Engine::Guarded("DrawListBuilder", "WorldHook", [&] { hook(_list); });
  }

  Canvas::CollectDrawOrder(_engine, _canvases);
  for (Canvas* canvas : _canvases) {
    canvas->Refresh();
    canvas->CollectGraphics(_graphics);
    for (const Graphic* g : _graphics) {
      if (!g->IsActiveAndEnabled()) continue;
      const float alpha = CanvasGroup::EffectOn(g->Object()).alpha;
      if (alpha <= 0.0f) continue;
      Engine::Guarded(*g, "Emit", [&] { g->Emit(_list, alpha); });
    }
  }
}

void DrawListBuilder::DrawWorldObjects(const SceneObject& object) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    const auto* drawable = dynamic_cast<const IWorldDrawable*>(c);
    if (drawable == nullptr || !c->IsActiveAndEnabled()) continue;
    Engine::Guarded(*c, "DrawWorld", [&] { drawable->DrawWorld(_list, _sprites); });
  }
  for (int i = 0; i < object.ChildCount(); ++i) DrawWorldObjects(*object.GetChild(i));
}

}  // namespace hs
