/*
 * Turns the start of a trigger contact into damage. The live flag and the owner check filter the
 * contact, FindDamagable picks the receiver, and the receiver's side, with a Bullet on the
 * hit-box's own object or not, decides the amount.
 */
#include "player/attack.hpp"

#include "audio/audio_controller.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/core/scene_object.hpp"
#include "player/bullet.hpp"
#include "player/idamagable.hpp"
#include "player/player_controller.hpp"

namespace hs {

IDamagable* Attack::FindDamagable(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    // A destroyed component can still be listed here, so it is passed over in favour of a later
    // one.
    if (c->IsDestroyed()) continue;
    if (auto* damagable = dynamic_cast<IDamagable*>(c)) return damagable;
  }
  return nullptr;
}

void Attack::OnTriggerEnter2D(Collider2D& other) {
  if (!_attackIsLive) return;
  SceneObject& target = other.Object();
  // Its own body (or any object it hangs under) is never a target.
  if (Object().IsChildOf(target)) return;
  IDamagable* damagable = FindDamagable(target);
  if (damagable == nullptr) return;

  const bool isBullet = Object().GetComponent<Bullet>() != nullptr;
  if (damagable->DamagableSide() == IDamagable::Side::Zombie) {
    damagable->Damage(isBullet ? kBulletDamage : kMeleeDamage);
    return;
  }
  if (damagable->DamagableSide() == IDamagable::Side::Player && !isBullet) {
    damagable->Damage(kZombieStrikeDamage);
    // One strike per arming: further contacts deal nothing until ATTACK() sets the flag again.
    _attackIsLive = false;
    if (AudioController::Instance != nullptr) {
      AudioController::Instance->PlaySoundEffect(SoundEffectType::ZombieHit);
    }
  }
}

}  // namespace hs
