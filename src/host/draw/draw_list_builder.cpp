/*
 * Turns the scene into a flat list of draw items, once per build. Build swaps the two lists, moves
 * the change checkpoints on and refreshes the plan before anything is drawn. The world pass then
 * adds sprites and other drawables and collects the canvases it meets, which the canvas pass sorts
 * and walks recursively. Reusing a sprite relies on the swapped lists, the build counter and the
 * checkpoints all advancing together, exactly once per build.
 */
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

// Edges that merely touch count as overlapping.
bool Overlaps(const DrawRect& a, const DrawRect& b) {
  return a.x <= b.XMax() && a.XMax() >= b.x && a.y <= b.YMax() && a.YMax() >= b.y;
}

// True if at least one of the bits in `role` is set, so a combined mask asks for either role.
bool Has(ComponentRoles roles, ComponentRoles role) { return (roles & role) != 0; }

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
  // Incrementing first makes 1 the first id issued.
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
  // Has to come before the world pass: the indexes kept in _draws refer to the list that now
  // becomes _last.
  std::swap(_list, _last);
  _list.Clear();
  ++_builds;
  // The old checkpoint is saved before the next line replaces it, so _since marks the previous
  // build and _seen this one.
  _since = _seen;
  _seen = _engine.Changes().Checkpoint();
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
  // DrawCanvasNode restores this after each mask, so every canvas starts with the whole screen.
  _visible = _screen;
  for (Canvas* canvas : _canvases) {
    canvas->Refresh();
    // Sorting works on bare canvas pointers, so the plan node is looked up again here.
    for (const FoundCanvas& found : _found) {
      if (found.canvas != canvas) continue;
      DrawCanvasNode(found.node, 1.0f);
      break;
    }
  }
}

void DrawListBuilder::RefreshPlan() {
  // The stale flag forces the first plan; after that only a structure change does.
  if (!_planStale && !_engine.Changes().StructureSince(_since)) return;
  _nodes.clear();
  _items.clear();
  // Dropping the slots also forgets what each sprite renderer drew, so after a new plan all of
  // them are asked again.
  _draws.clear();
  _worldNodes.clear();
  for (int i = 0; i < _engine.RootCount(); ++i) PlanObject(*_engine.GetRoot(i));
  for (std::uint32_t i = 0; i < _nodes.size(); ++i) {
    const PlanNode& node = _nodes[i];
    for (std::uint32_t k = 0; k < node.itemCount; ++k) {
      const ComponentRoles roles = _items[node.firstItem + k].roles;
      if (Has(roles, component_role::kWorldDrawable | component_role::kCanvas)) {
        _worldNodes.push_back(i);
        // One match is enough; going on could list the node twice and draw its items twice.
        break;
      }
    }
  }
  _planStale = false;
}

// Appends the object's items and node, then its children, and takes the node back if nothing in
// the subtree matters. An empty parent with one graphic child is kept: parent at 0, child at 1,
// both with end 2.
bool DrawListBuilder::PlanObject(const SceneObject& object) {
  const auto at = static_cast<std::uint32_t>(_nodes.size());
  const auto firstItem = static_cast<std::uint32_t>(_items.size());
  const int count = object.ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component& c = *object.GetComponentAt(i);
    const ComponentRoles roles = c.Roles();
    if (!Has(roles, kDrawn)) continue;
    PlanItem item{.component = &c, .roles = roles};
    if (Has(roles, component_role::kSpriteRenderer)) {
      // The new slot has build 0, which makes DrawSprite ask the renderer the first time.
      item.draw = static_cast<std::uint32_t>(_draws.size());
      _draws.emplace_back();
    } else if (Has(roles, component_role::kWorldDrawable)) {
      // The class says it is one; only the few drawables that are not sprite renderers take
      // this cast, once per plan.
      item.drawable = dynamic_cast<const IWorldDrawable*>(&c);
    }
    _items.push_back(item);
  }
  const auto itemCount = static_cast<std::uint32_t>(_items.size()) - firstItem;
  _nodes.push_back(
      {.object = &object, .firstItem = firstItem, .itemCount = itemCount});
  bool kept = itemCount > 0;
  // The recursive call stands left of the || so that it runs for every child, even once `kept` is
  // true.
  for (int i = 0; i < object.ChildCount(); ++i) kept = PlanObject(*object.GetChild(i)) || kept;
  if (!kept) {
    // Only this node needs removing: the object had no items, and each child has already taken
    // back its own node.
    _nodes.resize(at);
    return false;
  }
  // Indexed afresh through `at`, since planning the children may have reallocated _nodes.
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
        DrawWorldComponent(item, i);
      }
    }
  }
}

void DrawListBuilder::DrawWorldComponent(const PlanItem& item, std::uint32_t node) {
  Component& c = *item.component;
  if (Has(item.roles, component_role::kCanvas) && !c.IsDestroyed()) {
    _found.push_back({.canvas = static_cast<Canvas*>(&c), .node = node});
  }
  const IWorldDrawable* drawable = item.drawable;
  if (drawable == nullptr || !c.IsActiveAndEnabled()) return;
  Engine::Guarded(c, "DrawWorld", [&] { drawable->DrawWorld(_list, _sprites); });
}

inline void DrawListBuilder::DrawSprite(const SpriteRenderer& renderer, const SceneObject& object,
                                        SpriteDraw& draw) {
  if (!renderer.IsActiveAndEnabled()) return;
  // The placement is read through the plan's pointer, not the renderer's: the load does not
  // wait for the renderer's line.
  if (draw.build == 0 || draw.build + 1 != _builds || !_libraryKept ||
      ChangeRecord::PlacedSince(object, _since) || ChangeRecord::SettingsSince(renderer, _since)) {
    // A slot is good only if filled in the build just before: in build 8 it must say 7. A renderer
    // that was inactive in build 7 still says 6, and its index points into a list that is gone.
    RedrawSprite(renderer, draw);
    return;
  }
  // Stamped even when the renderer drew nothing, so that "nothing" can be taken over next time
  // too.
  draw.build = _builds;
  if (draw.sprite != kDrewNothing) {
    // Read before it is overwritten: the old index is into _last, the new one into _list.
    const std::uint32_t from = draw.sprite;
    draw.sprite = static_cast<std::uint32_t>(_list.Sprites().size());
    _list.AddSprite(_last.Sprites()[from]);
  }
}

void DrawListBuilder::RedrawSprite(const SpriteRenderer& renderer, SpriteDraw& draw) {
  // Comparing the sprite count before and after tells whether the renderer added anything.
  const auto at = static_cast<std::uint32_t>(_list.Sprites().size());
  bool returned = false;
  Engine::Guarded(renderer, "DrawWorld", [&] {
    // The qualified name calls this class's own DrawWorld without virtual dispatch.
    renderer.SpriteRenderer::DrawWorld(_list, _sprites);
    returned = true;
  });
  draw.sprite = _list.Sprites().size() > at ? at : kDrewNothing;
  // A draw that threw is not kept, nor a clipped one (its clip is an entry of this list and
  // may follow the camera): the next build makes it again.
  const bool clipped =
      draw.sprite != kDrewNothing && _list.WorldItems().back().clip != kNoClip;
  // Build 0 fails the first test in DrawSprite, which forces the redraw.
  draw.build = returned && !clipped ? _builds : 0;
}

// `alpha` is a copy, so a group found here affects this object and its subtree but not its
// siblings.
void DrawListBuilder::DrawCanvasNode(std::uint32_t index, float alpha) {
  const PlanNode& node = _nodes[index];
  const SceneObject& object = *node.object;
  // Returning here skips the whole subtree, since the caller moves on to this node's end.
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  const PlanItem* items = _items.data() + node.firstItem;
  // Canvas groups on this object first: they fade its own graphics and everything below.
  for (std::uint32_t k = 0; k < node.itemCount; ++k) ApplyGroup(items[k], alpha);
  // At alpha 0 the object's own graphics are skipped, but the children are still visited: a group
  // below that ignores its parents can make them visible again.
  for (std::uint32_t k = 0; k < node.itemCount && !(alpha <= 0.0f); ++k) {
    EmitGraphic(items[k], alpha);
  }
  // A rect mask clips the children (not its own object's graphics).
  const RectMask2D* mask = node.end > index + 1 ? MaskOf(node) : nullptr;
  const DrawRect outer = _visible;
  if (mask != nullptr) {
    const DrawRect clip = mask->ClipRect();
    // _visible shrinks to the overlap of all masks so far and serves EmitGraphic's test; the list
    // gets this mask's own rect.
    _visible = DrawRect::Intersect(_visible, clip);
    _list.PushClip(clip);
  }
  // Hops from child to child by subtree end: for node 0 with end 4 and node 1 with end 3, the
  // children visited are 1 and 3.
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
    if (!Has(item.roles, component_role::kRectMask)) continue;
    const auto* mask = static_cast<const RectMask2D*>(item.component);
    // The first usable mask in component order wins; disabled or destroyed ones are passed over.
    if (mask->Enabled() && !mask->IsDestroyed()) return mask;
  }
  return nullptr;
}

void DrawListBuilder::ApplyGroup(const PlanItem& item, float& alpha) {
  if (!Has(item.roles, component_role::kCanvasGroup)) return;
  const auto* group = static_cast<const CanvasGroup*>(item.component);
  if (!group->Enabled() || group->IsDestroyed()) return;
  // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
  // Several groups on one object fold in component order.
  alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
}

void DrawListBuilder::EmitGraphic(const PlanItem& item, float alpha) {
  if (!Has(item.roles, component_role::kGraphic)) return;
  const auto* g = static_cast<const Graphic*>(item.component);
  if (!g->IsActiveAndEnabled()) return;
  // Screens parked off-screen (1000 units away), and rows scrolled out of a masked list, cost
  // nothing but this test.
  if (!Overlaps(g->Rect().ScreenRect(), _visible)) return;
  Engine::Guarded(*g, "Emit", [&] { g->Emit(_list, alpha); });
}

}  // namespace hs
