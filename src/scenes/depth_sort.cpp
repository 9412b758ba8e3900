#include "scenes/depth_sort.hpp"

#include <cmath>

#include "host/scene_object.hpp"
#include "host/sprite_renderer.hpp"

namespace hs {

void DepthSort::Awake() {
  std::vector<SpriteRenderer*> renderers;
  Object().GetComponentsInChildren<SpriteRenderer>(renderers, true);
  _entries.clear();
  _entries.reserve(renderers.size());
  for (SpriteRenderer* renderer : renderers) {
    _entries.push_back({ComponentHandle<SpriteRenderer>(renderer), renderer->SortingOrder()});
  }
  Update();
}

int DepthSort::OrderFor(float y) {
  return -static_cast<int>(std::lround(y * kStepsPerUnit)) * kSpread;
}

void DepthSort::Update() {
  const int order = OrderFor(Object().Position().y);
  for (const Entry& entry : _entries) {
    if (SpriteRenderer* renderer = entry.renderer.Get()) {
      renderer->SetSortingOrder(order + entry.offset);
    }
  }
}

}  // namespace hs
