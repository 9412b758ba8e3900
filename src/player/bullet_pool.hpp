#pragma once
// Where the player's bullets come from and go back to. The world's pool controller provides
// it while it is the registered one (the pools sit above the player); with none, no bullet is
// fired and a spent bullet is only switched off.

#include "host/core/provided.hpp"

namespace hs {

class SceneObject;

class IBulletPool : public Provided<IBulletPool> {
 public:
  // A free bullet (inactive), or null when the pool has none and may not grow.
  virtual SceneObject* TakeBullet() = 0;
  virtual void ReturnBullet(SceneObject& bullet) = 0;

 protected:
  ~IBulletPool() = default;
};

}  // namespace hs
