#pragma once
// A screen-space overlay canvas: the root of a tree of UI elements drawn over the world, in
// screen pixels. Its own rect always covers the screen: position (W/2, H/2) in pixels, scale s
// and size (W/s, H/s) canvas units, where s is the scale factor of a CanvasScaler on the same
// object (1 without one). So an element's world position is in screen pixels, and anchored
// positions and sizes are canvas units.
//
// The canvas follows the screen each frame (the UI event system, in the Input stage, and the
// draw list builder call Refresh before they look at it, and so does the canvas's own Start and
// Update) and at once whenever its scaler changes. A canvas placed
// under another canvas is nested: it is laid out and drawn as part of the outer one, and its own
// sort order and enabled flag are not consulted. The objects above a root canvas are expected to
// keep the identity transform (the canvas sets its world position and local scale).
//
// Canvases draw, and take pointer events, in ascending SortingOrder; among equals, in
// hierarchy order (later on top).
//
// The pointer routing asks for the canvases and their graphics on every event; both lists are
// kept from the last walk of the hierarchy while SceneObject::StructureVersion() stays and no
// canvas or graphic was freed, and only filtered for activity and destruction marks per call.

#include <cstdint>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "util/vector.hpp"

namespace hs {

class Camera;
class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  static constexpr ComponentRoles kComponentRoles = component_role::kCanvas;

  Canvas();
  ~Canvas() override;

  // Screen pixels per canvas unit.
  float ScaleFactor() const { return _scaleFactor; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Kept for the UI code that ties the canvas to the main camera; an overlay canvas does not
  // draw through it.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

  RectTransform& Rect() const { return *_rect; }
  // True when no enclosing object carries a canvas.
  bool IsRootCanvas() const;

  // Fits the rect to the current screen size and scale factor (no-op for nested canvases).
  void Refresh();

  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

  // Active, enabled root canvases in drawing order (see above). Clears `out` first; allocates
  // only when `out` must grow.
  static void CollectDrawOrder(Engine& engine, std::vector<Canvas*>& out);
  // The same from canvases already gathered in hierarchy order (on active objects): drops those
  // that are disabled or nested, then orders the rest by sort order, stably.
  static void SortDrawOrder(std::vector<Canvas*>& out);
  // The graphics under this canvas in hierarchy (= drawing) order, enabled or not. Clears `out`.
  void CollectGraphics(std::vector<Graphic*>& out) const;

 private:
  static inline std::uint64_t _freed = 0;  // canvases freed so far

  RectTransform* _rect;
  // Every graphic in the subtree, active or not, as of the versions below.
  mutable std::vector<Graphic*> _graphics;
  mutable std::uint64_t _graphicsStructure = 0;
  mutable std::uint64_t _graphicsFreed = 0;
  mutable bool _graphicsKnown = false;
  float _scaleFactor = 1.0f;
  int _sortingOrder = 0;
  ComponentHandle<Camera> _worldCamera;
};

}  // namespace hs
