#include "world/zombie.hpp"

namespace hs {

void Zombie::Awake() {}
void Zombie::Start() {}
void Zombie::Update() {}
void Zombie::setUp(ZombieType, Vector3, Vector3, ZombieState) {}
void Zombie::SetAnimationState() {}
void Zombie::Damage(float) {}
void Zombie::PoolZombie() {}
void Zombie::WeaponWindowOpen() {}
void Zombie::WeaponWindowClose() {}

}  // namespace hs
