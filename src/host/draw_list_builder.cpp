/*
 * Turns the scene into one DrawList per Draw stage. A walk from the scene roots draws the world
 * components and gathers the canvases, the hooks then add to the same list, and a second walk goes
 * through the canvas objects. Both walks ask KindsOf what a component is, and it caches pointer
 * offsets per class. The order matters: the canvas pass needs the canvases found by the world walk
 * and the screen rectangle stored just before it.
 */
#include "host/draw_list_builder.hpp"

#include "host/camera.hpp"
#include "host/canvas.hpp"
#include "host/canvas_group.hpp"
#include "host/engine.hpp"
#include "host/graphic.hpp"
#include "host/rect_transform.hpp"
#include "host/screen.hpp"
#include "host/sprite.hpp"
#include "host/world_drawable.hpp"

namespace hs {

namespace {

// Edges count as overlap: a rect whose right edge is at x = 0 still meets a screen that starts at
// 0.
bool Overlaps(const DrawRect& a, const DrawRect& b) {
  return a.x <= b.XMax() && a.XMax() >= b.x && a.y <= b.YMax() && a.YMax() >= b.y;
}

template <class T>
std::ptrdiff_t OffsetTo(const Component& component) {
  const auto* t = dynamic_cast<const T*>(&component);
  // The marker cannot be 0, since a part that sits at the very start of the component has offset
  // 0.
  if (t == nullptr) return PTRDIFF_MIN;
  return reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&component);
}

// The `T` part of `component`, at an offset found by OffsetTo (not kNot).
template <class T>
T* At(Component& component, std::ptrdiff_t offset) {
  // Valid only when the offset was measured on an object of the same dynamic class; on another
  // class it would point into unrelated bytes.
  return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace

DrawListBuilder::DrawListBuilder(Engine& engine)
    : DrawListBuilder(engine, SpriteLibrary::Shared()) {}

DrawListBuilder::DrawListBuilder(Engine& engine, const SpriteLibrary& sprites)
    : _engine(engine), _sprites(sprites) {
  _stage = engine.AddStage(FramePhase::Draw, *this, "DrawListBuilder");
  _canvases.reserve(8);
}

DrawListBuilder::~DrawListBuilder() {
  _engine.RemoveStage(_stage);
}

DrawListBuilder::HookId DrawListBuilder::AddWorldHook(WorldHook hook) {
  // Incremented before use, so the first id is 1 and 0 stays free to mean no hook.
  _hooks.emplace_back(++_lastHook, std::move(hook));
  return _lastHook;
}

void DrawListBuilder::RemoveWorldHook(HookId id) {
  std::erase_if(_hooks, [id](const auto& h) { return h.first == id; });
}

void DrawListBuilder::RunStage(Engine& /*engine*/) {
  Build();
}

void DrawListBuilder::Build() {
  _list.Clear();
  if (const Camera* camera = Camera::Main(_engine)) {
    _list.camera = CameraView{.center = camera->Object().Position().XY(),
                              .halfHeight = camera->OrthographicSize()};
    _list.clearColor = camera->BackgroundColor();
  }

  // Emptied before the world walk, which refills it; the canvas pass below depends on that.
  _canvases.clear();
  for (int i = 0; i < _engine.RootCount(); ++i) DrawWorldObjects(*_engine.GetRoot(i));
  for (auto& entry : _hooks) {
    WorldHook& hook = entry.second;  // a named reference: clang 14 cannot capture a binding
    Engine::Guarded("DrawListBuilder", "WorldHook", [&] { hook(_list); });
  }

  const Vector2 screen = Screen::Size(_engine);
  _screen = {0.0f, 0.0f, screen.x, screen.y};
  Canvas::SortDrawOrder(_canvases);
  for (Canvas* canvas : _canvases) {
    canvas->Refresh();
    DrawCanvasObject(canvas->Object(), 1.0f);
  }
}

void DrawListBuilder::DrawCanvasObject(const SceneObject& object, float alpha) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  // Canvas groups on this object first: they fade its own graphics and everything below.
  const int count = object.ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component& c = *object.GetComponentAt(i);
    const std::ptrdiff_t offset = KindsOf(c).group;
    if (offset == Kinds::kNot) continue;
    const auto* group = At<const CanvasGroup>(c, offset);
    if (!group->Enabled() || group->IsDestroyed()) continue;
    // Groups multiply: 0.5 from above and a group of 0.4 give 0.2. A group that ignores its
    // parents restarts at its own 0.4, which also drops earlier groups on this same object.
    alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
  }
  // Zero alpha skips only this object's graphics. The children are still visited, because a group
  // further down may ignore its parents and be visible again.
  for (int i = 0; i < count && !(alpha <= 0.0f); ++i) {
    Component& c = *object.GetComponentAt(i);
    const std::ptrdiff_t offset = KindsOf(c).graphic;
    if (offset == Kinds::kNot) continue;
    const auto* g = At<const Graphic>(c, offset);
    if (!g->IsActiveAndEnabled()) continue;
    // Screens parked off-screen (1000 units away) cost nothing but this test.
    if (!Overlaps(g->Rect().ScreenRect(), _screen)) continue;
    Engine::Guarded(*g, "Emit", [&] { g->Emit(_list, alpha); });
  }
  // A rect mask will push its clip here and pop it after the children.
  for (int i = 0; i < object.ChildCount(); ++i) DrawCanvasObject(*object.GetChild(i), alpha);
}

const DrawListBuilder::Kinds& DrawListBuilder::KindsOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  // Keyed by the dynamic type, so the casts below run once per class and later components of that
  // class cost one lookup.
  if (auto found = _kinds.find(type); found != _kinds.end()) return found->second;
  const Kinds kinds{.drawable = OffsetTo<IWorldDrawable>(component),
                    .graphic = OffsetTo<Graphic>(component),
                    .group = OffsetTo<CanvasGroup>(component),
                    .canvas = OffsetTo<Canvas>(component)};
  return _kinds.emplace(type, kinds).first->second;
}

void DrawListBuilder::DrawWorldObjects(const SceneObject& object) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& c = *object.GetComponentAt(i);
    const Kinds& kinds = KindsOf(c);
    // Comes before the drawable test, which would skip a canvas that has no world drawing of its
    // own.
    if (kinds.canvas != Kinds::kNot && !c.IsDestroyed()) {
      _canvases.push_back(At<Canvas>(c, kinds.canvas));
    }
    if (kinds.drawable == Kinds::kNot || !c.IsActiveAndEnabled()) continue;
    const auto* drawable = At<const IWorldDrawable>(c, kinds.drawable);
    Engine::Guarded(c, "DrawWorld", [&] { drawable->DrawWorld(_list, _sprites); });
  }
  for (int i = 0; i < object.ChildCount(); ++i) DrawWorldObjects(*object.GetChild(i));
}

}  // namespace hs
