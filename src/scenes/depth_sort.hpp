#pragma once
// Orders a character's (or prop's) sprites among the others on its sorting layer by height:
// the lower on the screen, the nearer, so drawn later. Every sprite renderer on the object and
// below keeps the order it was given as an offset (hair over body, shadow under both), and each
// frame gets  offset - round(y x kStepsPerUnit) * kSpread  with y the object's world height.
//
// The orders are this component's to set: it writes them again only when the object's world
// placement moved (its WorldStamp), so an order set on one of these renderers by anyone else
// after Awake lasts until the object next moves.

#include <cstdint>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"

namespace hs {

class SpriteRenderer;

class DepthSort : public Component {
 public:
  static constexpr float kStepsPerUnit = 100.0f;  // orders per world unit of height
  static constexpr int kSpread = 4;               // room for offsets 0..3 between two heights

  void Awake() override;
  void Update() override;

  // The order the height gives, before the offsets.
  static int OrderFor(float y);

 private:
  struct Entry {
    ComponentHandle<SpriteRenderer> renderer;
    int offset = 0;
  };
  std::vector<Entry> _entries;
  std::uint64_t _sortedAt = 0;  // the WorldStamp the orders were last written for
  bool _sorted = false;         // the orders have been written once
};

}  // namespace hs
