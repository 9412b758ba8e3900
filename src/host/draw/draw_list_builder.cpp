#include "host/draw/draw_list_builder.hpp"

#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/core/engine.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/screen.hpp"
#include "host/services/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/world_drawable.hpp"

namespace hs {

namespace {

bool Overlaps(const DrawRect& a, const DrawRect& b) {
  return a.x <= b.XMax() && a.XMax() >= b.x && a.y <= b.YMax() && a.YMax() >= b.y;
}

template <class T>
std::ptrdiff_t OffsetTo(const Component& component) {
  const auto* t = dynamic_cast<const T*>(&component);
  if (t == nullptr) return PTRDIFF_MIN;
  return reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&component);
}

// The `T` part of `component`, at an offset found by OffsetTo (not kNot).
template <class T>
T* At(Component& component, std::ptrdiff_t offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace

inline DrawListBuilder::Kinds DrawListBuilder::KindsOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  for (std::size_t i = SlotOf(type);; i = (i + 1) & (_kindSlots.size() - 1)) {
    const KindSlot& slot = _kindSlots[i];
    if (slot.type == type) return slot.kinds;
    if (slot.type == nullptr) return AddKinds(component, i);
  }
}

inline std::size_t DrawListBuilder::SlotOf(const std::type_info* type) const {
  // Fibonacci hashing of the address; type_info objects are at least 8-byte aligned.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type) >> 3);
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (_kindSlots.size() - 1);
}

DrawListBuilder::DrawListBuilder(Engine& engine)
    : DrawListBuilder(engine, SpriteLibrary::Shared()) {}

DrawListBuilder::DrawListBuilder(Engine& engine, const SpriteLibrary& sprites)
    : _engine(engine), _sprites(sprites) {
  _stage = engine.AddStage(FramePhase::Draw, *this, "DrawListBuilder");
  _canvases.reserve(8);
  _kindSlots.resize(64);
}

DrawListBuilder::~DrawListBuilder() {
  _engine.RemoveStage(_stage);
}

DrawListBuilder::HookId DrawListBuilder::AddWorldHook(WorldHook hook) {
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
  std::swap(_list, _last);
  _list.Clear();
  ++_builds;
  if (const Camera* camera = Camera::Main(_engine)) {
    _list.camera = CameraView{.center = camera->Object().Position().XY(),
                              .halfHeight = camera->OrthographicSize()};
    _list.clearColor = camera->BackgroundColor();
  }

  RefreshPlan();
  _found.clear();
  DrawWorldObjects();
  for (auto& entry : _hooks) {
    WorldHook& hook = entry.second;  // a named reference: clang 14 cannot capture a binding
    Engine::Guarded("DrawListBuilder", "WorldHook", [&] { hook(_list); });
  }

  const Vector2 screen = Screen::Size(_engine);
  _screen = {0.0f, 0.0f, screen.x, screen.y};
  _canvases.clear();
  for (const FoundCanvas& found : _found) _canvases.push_back(found.canvas);
  Canvas::SortDrawOrder(_canvases);
  _visible = _screen;
  for (Canvas* canvas : _canvases) {
    canvas->Refresh();
    for (const FoundCanvas& found : _found) {
      if (found.canvas != canvas) continue;
      DrawCanvasNode(found.node, 1.0f);
      break;
    }
  }
}

inline bool DrawListBuilder::ItemsCurrent(const PlanNode& node) {
  return node.object->ComponentCount() == node.componentCount;
}

void DrawListBuilder::RefreshPlan() {
  const std::uint64_t version = SceneObject::StructureVersion();
  const std::uint64_t epoch = _engine.ListenerEpoch();
  if (!_planStale && version == _planVersion) {
    if (epoch == _planEpoch) return;
    // Components may have been freed since: the plan holds while every planned object still
    // has as many as when it was planned (a count can only have shrunk, see the top comment).
    bool current = true;
    for (const PlanNode& node : _nodes) current = current && ItemsCurrent(node);
    if (current) {
      _planEpoch = epoch;
      return;
    }
  }
  _nodes.clear();
  _items.clear();
  _draws.clear();
  _worldNodes.clear();
  for (int i = 0; i < _engine.RootCount(); ++i) PlanObject(*_engine.GetRoot(i));
  for (std::uint32_t i = 0; i < _nodes.size(); ++i) {
    const PlanNode& node = _nodes[i];
    for (std::uint32_t k = 0; k < node.itemCount; ++k) {
      const Kinds& kinds = _items[node.firstItem + k].kinds;
      if (kinds.drawable != Kinds::kNot || kinds.canvas != Kinds::kNot) {
        _worldNodes.push_back(i);
        break;
      }
    }
  }
  _planVersion = version;
  _planEpoch = epoch;
  _planStale = false;
}

bool DrawListBuilder::PlanObject(const SceneObject& object) {
  const auto at = static_cast<std::uint32_t>(_nodes.size());
  const auto firstItem = static_cast<std::uint32_t>(_items.size());
  const int count = object.ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component& c = *object.GetComponentAt(i);
    const Kinds kinds = KindsOf(c);
    if (kinds.drawable != Kinds::kNot || kinds.graphic != Kinds::kNot ||
        kinds.group != Kinds::kNot || kinds.canvas != Kinds::kNot || kinds.mask != Kinds::kNot) {
      std::uint32_t draw = kNoDraw;
      if (kinds.spriteRenderer) {
        draw = static_cast<std::uint32_t>(_draws.size());
        _draws.emplace_back();
      }
      _items.push_back({.component = &c, .kinds = kinds, .draw = draw});
    }
  }
  const auto itemCount = static_cast<std::uint32_t>(_items.size()) - firstItem;
  _nodes.push_back(
      {.object = &object, .firstItem = firstItem, .itemCount = itemCount, .componentCount = count});
  bool kept = itemCount > 0;
  for (int i = 0; i < object.ChildCount(); ++i) kept = PlanObject(*object.GetChild(i)) || kept;
  if (!kept) {
    _nodes.resize(at);
    return false;
  }
  _nodes[at].end = static_cast<std::uint32_t>(_nodes.size());
  return true;
}

void DrawListBuilder::DrawWorldObjects() {
  // Sprites of the last list may be taken over only if the library is still the same.
  _libraryKept = _sprites.Revision() == _libraryRevision;
  _libraryRevision = _sprites.Revision();
  for (const std::uint32_t i : _worldNodes) {
    const PlanNode& node = _nodes[i];
    const SceneObject& object = *node.object;
    if (!object.ActiveInHierarchy()) continue;
    for (std::uint32_t k = 0; k < node.itemCount; ++k) {
      const PlanItem& item = _items[node.firstItem + k];
      if (item.draw != kNoDraw) {
        DrawSprite(static_cast<const SpriteRenderer&>(*item.component), object,
                   _draws[item.draw]);
      } else {
        DrawWorldComponent(*item.component, item.kinds, i);
      }
    }
  }
}

void DrawListBuilder::DrawWorldComponent(Component& c, const Kinds& kinds, std::uint32_t node) {
  if (kinds.canvas != Kinds::kNot && !c.IsDestroyed()) {
    _found.push_back({.canvas = At<Canvas>(c, kinds.canvas), .node = node});
  }
  if (kinds.drawable == Kinds::kNot || !c.IsActiveAndEnabled()) return;
  const auto* drawable = At<const IWorldDrawable>(c, kinds.drawable);
  Engine::Guarded(c, "DrawWorld", [&] { drawable->DrawWorld(_list, _sprites); });
}

inline void DrawListBuilder::DrawSprite(const SpriteRenderer& renderer, const SceneObject& object,
                                        SpriteDraw& draw) {
  if (!renderer.IsActiveAndEnabled()) return;
  // The stamp is read through the plan's pointer, not the renderer's: the load does not wait
  // for the renderer's line.
  const std::uint64_t stamp = object.WorldStamp();
  if (draw.build == 0 || draw.build + 1 != _builds || !_libraryKept || draw.stamp != stamp ||
      draw.revision != renderer.Revision()) {
    RedrawSprite(renderer, stamp, draw);
    return;
  }
  draw.build = _builds;
  if (draw.sprite != kDrewNothing) {
    const std::uint32_t from = draw.sprite;
    draw.sprite = static_cast<std::uint32_t>(_list.Sprites().size());
    _list.AddSprite(_last.Sprites()[from]);
  }
}

void DrawListBuilder::RedrawSprite(const SpriteRenderer& renderer, std::uint64_t stamp,
                                   SpriteDraw& draw) {
  const auto at = static_cast<std::uint32_t>(_list.Sprites().size());
  bool returned = false;
  Engine::Guarded(renderer, "DrawWorld", [&] {
    renderer.SpriteRenderer::DrawWorld(_list, _sprites);
    returned = true;
  });
  draw.stamp = stamp;
  draw.revision = renderer.Revision();
  draw.sprite = _list.Sprites().size() > at ? at : kDrewNothing;
  // A draw that threw is not kept, nor a clipped one (its clip is an entry of this list and
  // may follow the camera): the next build makes it again.
  const bool clipped =
      draw.sprite != kDrewNothing && _list.WorldItems().back().clip != kNoClip;
  draw.build = returned && !clipped ? _builds : 0;
}

void DrawListBuilder::DrawCanvasNode(std::uint32_t index, float alpha) {
  const PlanNode& node = _nodes[index];
  const SceneObject& object = *node.object;
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  const PlanItem* items = _items.data() + node.firstItem;
  // Canvas groups on this object first: they fade its own graphics and everything below.
  for (std::uint32_t k = 0; k < node.itemCount; ++k) {
    ApplyGroup(*items[k].component, items[k].kinds, alpha);
  }
  for (std::uint32_t k = 0; k < node.itemCount && !(alpha <= 0.0f); ++k) {
    EmitGraphic(*items[k].component, items[k].kinds, alpha);
  }
  // A rect mask clips the children (not its own object's graphics).
  const RectMask2D* mask = node.end > index + 1 ? MaskOf(node) : nullptr;
  const DrawRect outer = _visible;
  if (mask != nullptr) {
    const DrawRect clip = mask->ClipRect();
    _visible = DrawRect::Intersect(_visible, clip);
    _list.PushClip(clip);
  }
  for (std::uint32_t child = index + 1; child < node.end; child = _nodes[child].end) {
    DrawCanvasNode(child, alpha);
  }
  if (mask != nullptr) {
    _list.PopClip();
    _visible = outer;
  }
}

const RectMask2D* DrawListBuilder::MaskOf(const PlanNode& node) const {
  for (std::uint32_t k = 0; k < node.itemCount; ++k) {
    const PlanItem& item = _items[node.firstItem + k];
    if (item.kinds.mask == Kinds::kNot) continue;
    const auto* mask = At<const RectMask2D>(*item.component, item.kinds.mask);
    if (mask->Enabled() && !mask->IsDestroyed()) return mask;
  }
  return nullptr;
}

void DrawListBuilder::ApplyGroup(Component& c, const Kinds& kinds, float& alpha) {
  if (kinds.group == Kinds::kNot) return;
  const auto* group = At<const CanvasGroup>(c, kinds.group);
  if (!group->Enabled() || group->IsDestroyed()) return;
  alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
}

void DrawListBuilder::EmitGraphic(Component& c, const Kinds& kinds, float alpha) {
  if (kinds.graphic == Kinds::kNot) return;
  const auto* g = At<const Graphic>(c, kinds.graphic);
  if (!g->IsActiveAndEnabled()) return;
  // Screens parked off-screen (1000 units away), and rows scrolled out of a masked list, cost
  // nothing but this test.
  if (!Overlaps(g->Rect().ScreenRect(), _visible)) return;
  Engine::Guarded(*g, "Emit", [&] { g->Emit(_list, alpha); });
}

DrawListBuilder::Kinds DrawListBuilder::AddKinds(const Component& component, std::size_t slot) {
  const std::type_info* type = &typeid(component);
  if (2 * (_kindCount + 1) > _kindSlots.size()) {
    std::vector<KindSlot> old(2 * _kindSlots.size());
    old.swap(_kindSlots);
    for (const KindSlot& entry : old) {
      if (entry.type == nullptr) continue;
      std::size_t i = SlotOf(entry.type);
      while (_kindSlots[i].type != nullptr) i = (i + 1) & (_kindSlots.size() - 1);
      _kindSlots[i] = entry;
    }
    slot = SlotOf(type);
    while (_kindSlots[slot].type != nullptr) slot = (slot + 1) & (_kindSlots.size() - 1);
  }
  ++_kindCount;
  _kindSlots[slot] = {.type = type,
                      .kinds = {.drawable = OffsetTo<IWorldDrawable>(component),
                                .graphic = OffsetTo<Graphic>(component),
                                .group = OffsetTo<CanvasGroup>(component),
                                .canvas = OffsetTo<Canvas>(component),
                                .mask = OffsetTo<RectMask2D>(component),
                                .spriteRenderer = *type == typeid(SpriteRenderer)}};
  return _kindSlots[slot].kinds;
}

}  // namespace hs
