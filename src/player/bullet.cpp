/*
 * Aims a bullet once, then moves it in a straight line until it leaves the field. SetUp reads the
 * player's facing, places the object and sets setMoveDirection; Update checks the bounds first and
 * moves only while that flag is set. Leaving the field clears the flag, so each flight needs its
 * own SetUp.
 */
#include "player/bullet.hpp"

#include <cmath>

#include "player/bullet_pool.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "player/player_controller.hpp"

namespace hs {

namespace {

Bullet::MoveDirection FlightFor(PlayerController::playerDirection facing) {
  switch (facing) {
    case PlayerController::playerDirection::Back:
      return Bullet::MoveDirection::Back;
    case PlayerController::playerDirection::Left:
      return Bullet::MoveDirection::Left;
    case PlayerController::playerDirection::Right:
      return Bullet::MoveDirection::Right;
    case PlayerController::playerDirection::Front:
      break;
  }
  return Bullet::MoveDirection::Front;
}

}  // namespace

// SetUp adds this to the position it is given: facing Left from (3, 2), the bullet starts at (2,
// 2.5).
Vector3 Bullet::StartOffset(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Back:
      return {0.0f, 2.0f, 0.0f};
    case MoveDirection::Left:
      return {-1.0f, 0.5f, 0.0f};
    case MoveDirection::Right:
      return {1.0f, 0.5f, 0.0f};
    case MoveDirection::Front:
      break;
  }
  return {0.0f, -1.0f, 0.0f};
}

// Unit vectors, so _speed alone sets the pace: at 10 units per second, a 0.02 s frame moves a Left
// bullet 0.2 units.
Vector3 Bullet::Heading(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Back:
      return {0.0f, 1.0f, 0.0f};
    case MoveDirection::Left:
      return {-1.0f, 0.0f, 0.0f};
    case MoveDirection::Right:
      return {1.0f, 0.0f, 0.0f};
    case MoveDirection::Front:
      break;
  }
  return {0.0f, -1.0f, 0.0f};
}

void Bullet::SetUp(Vector3 position) {
  const PlayerController* player = GetEngine().FindObjectOfType<PlayerController>();
  if (player == nullptr) {
    Debug::LogWarning("Bullet.SetUp: there is no player to aim by; the bullet stays still.");
    return;
  }
  movingDirection = FlightFor(player->GetDirection());
  Object().SetPosition(position + StartOffset(movingDirection));
  setMoveDirection = true;
}

void Bullet::Update() {
  const Vector3 position = Object().Position();
  // Tests the position from before this frame's move, so a bullet that crosses the edge goes back
  // on its next Update. Exactly 40 still counts as inside.
  if (std::abs(position.x) > kFieldHalfWidth || std::abs(position.y) > kFieldHalfWidth) {
    // Unaimed until the next SetUp, so a bullet taken again never flies its old course.
    setMoveDirection = false;
    if (IBulletPool* pools = IBulletPool::Current()) {
      pools->ReturnBullet(Object());
    } else {
      Debug::LogError("Bullet: there is no pool controller to take the bullet back.");
      Object().SetActive(false);
    }
  }
  // The branch above clears the flag, so a bullet leaving the field is not moved once more after
  // its return.
  if (setMoveDirection)
    Object().Translate(Heading(movingDirection) * (_speed * GetTime().DeltaTime()));
}

}  // namespace hs
