/*
 * Fits root canvases to the screen and gathers the canvases and graphics to draw. Refresh derives
 * the rect's size, position and scale from the screen and the scaler. The two Collect methods keep
 * raw pointers from their last hierarchy walk and compare version and freed counters before using
 * them, then filter the lists by current activity on every call.
 */
#include "host/ui/canvas.hpp"

#include "host/render/camera.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/ui/graphic.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/screen.hpp"

namespace hs {

Canvas::Canvas() : _rect(&RectTransform::Attach(Object())) {
  _rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  _rect->SetPivot({0.5f, 0.5f});
  Refresh();
}

Canvas::~Canvas() {
  // Makes the list kept by CollectDrawOrder out of date, so that it does not use a pointer to this
  // canvas again.
  ++_freed;
}

Camera* Canvas::WorldCamera() const {
  return _worldCamera.Get();
}
void Canvas::SetWorldCamera(Camera* camera) {
  _worldCamera = ComponentHandle<Camera>(camera);
}

bool Canvas::IsRootCanvas() const {
  // Starts at the parent, so the canvas does not count itself.
  for (const SceneObject* o = Object().Parent(); o != nullptr; o = o->Parent()) {
    if (o->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void Canvas::Refresh() {
  if (!IsRootCanvas()) return;
  const Vector2 screen = Screen::Size(GetEngine());
  const CanvasScaler* scaler = Object().GetComponent<CanvasScaler>();
  // A disabled scaler counts as none.
  const float factor = scaler != nullptr && scaler->Enabled() ? scaler->FactorFor(screen) : 1.0f;
  _scaleFactor = factor;
  // On a 1920x1080 screen with factor 2 the size is 960x540 units, the position (960, 540) and the
  // scale 2, which covers the screen exactly. Values that already match are not written again.
  const Vector2 size = screen / factor;
  if (_rect->SizeDelta() != size) _rect->SetSizeDelta(size);
  const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  if (Object().Position() != position) Object().SetPosition(position);
  const Vector3 scale{factor, factor, factor};
  if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
}

void Canvas::CollectDrawOrder(Engine& engine, std::vector<Canvas*>& out) {
  // Every canvas of the last engine asked, active or not, in hierarchy order.
  struct Known {
    const Engine* engine = nullptr;
    std::uint64_t structure = 0;
    std::uint64_t freed = 0;
    std::vector<Canvas*> canvases;
  };
  // One list shared by all calls; asking for a different engine rebuilds it.
  static Known known;
  // This test must come before any pointer in the list is used, since a changed freed count means
  // one of them may be dangling.
  if (known.engine != &engine || known.structure != SceneObject::StructureVersion() ||
      known.freed != _freed) {
    known.canvases.clear();
    engine.FindObjectsOfType<Canvas>(known.canvases, true);
    known.engine = &engine;
    known.structure = SceneObject::StructureVersion();
    known.freed = _freed;
  }
  out.clear();
  for (Canvas* canvas : known.canvases) {
    if (canvas->Object().ActiveInHierarchy() && !canvas->IsDestroyed()) out.push_back(canvas);
  }
  SortDrawOrder(out);
}

void Canvas::SortDrawOrder(std::vector<Canvas*>& out) {
  std::size_t kept = 0;
  for (Canvas* canvas : out) {
    // `kept` never passes the read position, so the list can be compacted in place.
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) out[kept++] = canvas;
  }
  out.resize(kept);
  // Insertion sort: stable, in place, and the list is short.
  for (std::size_t i = 1; i < out.size(); ++i) {
    Canvas* c = out[i];
    std::size_t j = i;
    // The strict comparison keeps equals in hierarchy order: sorting orders 5, 1, 5 become 1, 5, 5
    // with the first 5 still ahead of the second.
    while (j > 0 && out[j - 1]->_sortingOrder > c->_sortingOrder) {
      out[j] = out[j - 1];
      --j;
    }
    out[j] = c;
  }
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  // _graphicsKnown forces the first walk, as the stored counters start at 0 and could match by
  // chance.
  if (!_graphicsKnown || _graphicsStructure != SceneObject::StructureVersion() ||
      _graphicsFreed != Graphic::FreedCount()) {
    _graphics.clear();
    Object().GetComponentsInChildren<Graphic>(_graphics, true);
    _graphicsStructure = SceneObject::StructureVersion();
    _graphicsFreed = Graphic::FreedCount();
    _graphicsKnown = true;
  }
  out.clear();
  for (Graphic* graphic : _graphics) {
    if (graphic->Object().ActiveInHierarchy() && !graphic->IsDestroyed()) out.push_back(graphic);
  }
}

}  // namespace hs
