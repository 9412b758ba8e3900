#pragma once
// The fire button's shot. Aimed by SetUp from the player's position in the way the player faces,
// it flies straight at _speed, passes through every zombie it touches (its Attack hit-box deals
// 100 and stays live) and returns itself to the Bullet pool once it is outside the square of
// half-width kFieldHalfWidth around the origin. An unaimed bullet does not move.
//
//   Player faces   start offset     flies
//   Front          (0, -1, 0)       -y
//   Back           (0,  2, 0)       +y
//   Left           (-1, 0.5, 0)     -x
//   Right          (1,  0.5, 0)     +x

#include <cstdint>

#include "host/core/component.hpp"
#include "util/vector.hpp"

namespace hs {

class Bullet : public Component {
 public:
  enum class MoveDirection : std::uint8_t { Front = 0, Back = 1, Left = 2, Right = 3 };

  static constexpr float kFieldHalfWidth = 40.0f;  // world units; beyond it the bullet is pooled

  // Values set with the scene (per template).
  struct Settings {
    float speed = 10.0f;  // world units per second
  };

  Bullet() = default;
  explicit Bullet(Settings settings) : _speed(settings.speed) {}

  void Update() override;

  // Aims the bullet from `position` by the scene player's facing; without a player it stays
  // unaimed (and still).
  void SetUp(Vector3 position);

  // Where a bullet starts, relative to the shooter, and its flight for a facing.
  static Vector3 StartOffset(MoveDirection direction);
  static Vector3 Heading(MoveDirection direction);

  MoveDirection MovingDirection() const { return movingDirection; }
  bool IsAimed() const { return setMoveDirection; }
  float Speed() const { return _speed; }

 private:
  float _speed = 10.0f;  // world units per second
  MoveDirection movingDirection = MoveDirection::Front;
  bool setMoveDirection = false;  // aimed, and so allowed to move
};

}  // namespace hs
