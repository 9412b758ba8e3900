#pragma once
// Clips everything below it on the canvas to its rect:
//   drawing   every draw-list item of a descendant carries the mask's rect on screen as its clip
//             (nested masks intersect), and a descendant graphic wholly outside is not drawn;
//   pointers  a point outside the mask does not reach the descendants (the event system asks
//             Reaches), so the hidden half of a half-covered button takes no clicks.
// The clip is the axis-aligned box around the mask's rect on screen, so a rotated mask clips to
// that box. The mask's own graphic (a panel behind the children, say) is not clipped by itself.
//
// Every mask notes its object in a process-wide list while it exists, so the per-pointer check
// looks into the components only of the few objects that carry one.

#include <vector>

#include "host/core/component.hpp"
#include "host/services/draw_list.hpp"
#include "util/vector.hpp"

namespace hs {

class RectTransform;

class RectMask2D : public Component {
 public:
  static constexpr ComponentRoles kComponentRoles = component_role::kRectMask;

  RectMask2D();
  ~RectMask2D() override;

  RectTransform& Rect() const { return *_rect; }
  // Screen pixels, origin bottom left.
  DrawRect ClipRect() const;

  // True when no enabled mask on a strict ancestor of `object` leaves `screen` outside.
  static bool Reaches(const SceneObject& object, Vector2 screen);
  // `rect` (screen pixels) cut to every enabled mask on a strict ancestor of `object`; zero-sized
  // when nothing of it shows.
  static DrawRect VisiblePart(const SceneObject& object, DrawRect rect);

 private:
  static std::vector<const SceneObject*>& Owners();
  // The enabled mask on `object`, or null.
  static const RectMask2D* On(const SceneObject& object);

  RectTransform* _rect;
};

}  // namespace hs
