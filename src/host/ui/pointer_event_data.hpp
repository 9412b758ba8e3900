#pragma once
// What the UI event system tells a handler about a pointer (a finger or the mouse).
// Positions are screen pixels, origin bottom left.

#include "util/vector.hpp"

namespace hs {

class SceneObject;

struct PointerEventData {
  static constexpr int kMousePointerId = -1;
  static constexpr int kSimulatedPointerId = -100;  // clicks by path from the testing port

  int pointerId = 0;      // the finger id of a touch, kMousePointerId for the mouse
  Vector2 position;       // where the pointer is now
  Vector2 delta;          // moved since the previous event of this pointer
  Vector2 pressPosition;  // where it went down
  bool dragging = false;  // a drag has begun (moved beyond the drag threshold)
  // Whether the drag waits for the threshold; a handler may turn it off when told of a
  // potential drag (a slider follows the pointer from the first pixel).
  bool useDragThreshold = true;
  Vector2 scrollDelta{};  // wheel notches of a scroll event (x right, y away from the player)
  // The object first hit under the pointer when it went down (may be a child of the handler).
  SceneObject* pointerPressRaycast = nullptr;
};

}  // namespace hs
