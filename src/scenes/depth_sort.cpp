#include "scenes/depth_sort.hpp"

#include <cmath>

#include "host/core/scene_object.hpp"
#include "host/render/sprite_renderer.hpp"

namespace hs {

void DepthSort::Awake() {
  std::vector<SpriteRenderer*> renderers;
  Object().GetComponentsInChildren<SpriteRenderer>(renderers, true);
  _entries.clear();
  _sorted = false;
  _entries.reserve(renderers.size());
  for (SpriteRenderer* renderer : renderers) {
    _entries.push_back({ComponentHandle<SpriteRenderer>(renderer), renderer->SortingOrder()});
  }
  Update();
}

namespace {

// std::lround of a float, inline for the heights of the field: the float, its half and their
// sum are exact in a double below 2^29, so truncating the sum rounds halves away from zero as
// lround does. Anything else goes to lround itself.
long RoundHalfAway(float value) {
  constexpr float kExactBelow = 536870912.0f;  // 2^29
  if (!(std::abs(value) < kExactBelow)) return std::lround(value);
  const double v = value;
  return static_cast<long>(v + std::copysign(0.5, v));
}

}  // namespace

int DepthSort::OrderFor(float y) {
  return -static_cast<int>(RoundHalfAway(y * kStepsPerUnit)) * kSpread;
}

void DepthSort::Update() {
  const SceneObject& object = Object();
  const std::uint64_t stamp = object.WorldStamp();
  if (_sorted && stamp == _sortedAt) return;  // same placement, same orders
  _sorted = true;
  _sortedAt = stamp;
  const int order = OrderFor(object.Position().y);
  for (const Entry& entry : _entries) {
    if (SpriteRenderer* renderer = entry.renderer.Get()) {
      renderer->SetSortingOrder(order + entry.offset);
    }
  }
}

}  // namespace hs
