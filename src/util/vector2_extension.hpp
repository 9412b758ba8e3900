#pragma once
// Named 2D directions and copies of a point with one coordinate replaced (the input is not
// changed).

#include "util/vector.hpp"

namespace hs {

class Vector2Extension {
 public:
  Vector2Extension() = delete;

  static constexpr Vector2 down{0.0f, -1.0f};
  static constexpr Vector2 left{-1.0f, 0.0f};
  static constexpr Vector2 one{1.0f, 1.0f};
  static constexpr Vector2 right{1.0f, 0.0f};
  static constexpr Vector2 up{0.0f, 1.0f};
  static constexpr Vector2 zero{0.0f, 0.0f};
  static constexpr Vector2 half{0.5f, 0.5f};

  static constexpr Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
  static constexpr Vector2 NewX(Vector2 v, float x) { return {x, v.y}; }
  static constexpr Vector2 NewY(Vector2 v, float y) { return {v.x, y}; }
};

}  // namespace hs
