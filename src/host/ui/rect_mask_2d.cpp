/*
 * Answers clipping questions by walking from an object's parent up to the root and testing the
 * masks found on the way. A shared list of mask-carrying objects, kept up by constructor and
 * destructor, lets most of the walk skip component lookups.
 */
#include "host/ui/rect_mask_2d.hpp"

#include <algorithm>

#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

std::vector<const SceneObject*>& RectMask2D::Owners() {
  static std::vector<const SceneObject*> owners;
  return owners;
}

RectMask2D::RectMask2D() : _rect(&RectTransform::Attach(Object())) {
  Owners().push_back(&Object());
}

RectMask2D::~RectMask2D() {
  std::vector<const SceneObject*>& owners = Owners();
  // Removes a single entry, so a second mask on the same object keeps the one it added.
  if (auto it = std::find(owners.begin(), owners.end(), &Object()); it != owners.end()) {
    owners.erase(it);
  }
}

DrawRect RectMask2D::ClipRect() const {
  return _rect->ScreenRect();
}

const RectMask2D* RectMask2D::On(const SceneObject& object) {
  const std::vector<const SceneObject*>& owners = Owners();
  // The list lookup comes before the dynamic_cast scan, which then runs only on objects known to
  // carry a mask.
  if (std::find(owners.begin(), owners.end(), &object) == owners.end()) return nullptr;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    auto* mask = dynamic_cast<const RectMask2D*>(object.GetComponentAt(i));
    if (mask != nullptr && mask->Enabled() && !mask->IsDestroyed()) return mask;
  }
  return nullptr;
}

bool RectMask2D::Reaches(const SceneObject& object, Vector2 screen) {
  if (Owners().empty()) return true;
  // Starting at the parent leaves out a mask on the object itself. One mask that excludes the
  // point is enough to stop.
  for (const SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
    const RectMask2D* mask = On(*o);
    if (mask != nullptr && !mask->ClipRect().Contains(screen)) return false;
  }
  return true;
}

DrawRect RectMask2D::VisiblePart(const SceneObject& object, DrawRect rect) {
  if (Owners().empty()) return rect;
  // Each enabled mask cuts the rect further, so the order of the walk does not affect the overlap
  // that remains.
  for (const SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
    if (const RectMask2D* mask = On(*o)) rect = DrawRect::Intersect(rect, mask->ClipRect());
  }
  return rect;
}

}  // namespace hs
