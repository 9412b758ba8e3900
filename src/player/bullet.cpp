#include "player/bullet.hpp"

namespace hs {

void Bullet::Update() {}
void Bullet::SetUp(Vector3) {}
Vector3 Bullet::StartOffset(MoveDirection) { return {}; }
Vector3 Bullet::Heading(MoveDirection) { return {}; }

}  // namespace hs
