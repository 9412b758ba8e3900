/*
 * Runs one zombie from leaving the boat to its return to the pool. setUp begins a life, and Update
 * then acts on the current state: walk to the target, chase and strike the player, or start the
 * death animation. Damage only marks the zombie as dead. PoolZombie later hides the body, may drop
 * a coin, reports the kill and starts the delay that ends in ReturnToPool. The object is reused,
 * so setUp must run before each new life.
 */
#include "world/zombie.hpp"

#include <cmath>

#include "audio/audio_controller.hpp"
#include "host/animation/animator.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/random.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "player/attack.hpp"
#include "player/player_controller.hpp"
#include "world/pool_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

// The integer band of a height: truncated toward zero, sign dropped (so -0.9 and 0.9 share
// band 0 with every height between them). Worked in floats, so no height is out of range.
float HeightBand(float y) {
  return std::abs(std::trunc(y));
}

// The zombie animator's states and parameters (zombie_animator.hpp).
const Animator::Key kIdle{"Idle"};
const Animator::Key kWalk{"Walk"};  // a state and a bool
const Animator::Key kAttacking{"Attacking"};
const Animator::Key kDied{"Died"};
const Animator::Key kAttack{"Attack"};
const Animator::Key kIdleTrigger{"idle"};

}  // namespace

void Zombie::Awake() {
  _anims = ComponentHandle<Animator>(Object().GetComponentInChildren<Animator>(true));
  if (!_anims) {
    Debug::LogWarning("Zombie '" + Object().Name() +
                      "' has no animator; its death animation cannot send it back.");
  }
  Attack* attack = Object().GetComponentInChildren<Attack>(true);
  _attack = ComponentHandle<Attack>(attack);
  if (attack != nullptr) {
    _weaponTrigger = ComponentHandle<Collider2D>(attack->Object().GetComponent<Collider2D>());
  } else {
    Debug::LogWarning("Zombie '" + Object().Name() +
                      "' has no weapon hit-box; it cannot strike.");
  }
  WeaponWindowClose();
  _currentZombieState = ZombieState::LeaveShip;
}

void Zombie::Start() {
  _player = ComponentHandle<PlayerController>(GetEngine().FindObjectOfType<PlayerController>());
}

bool Zombie::WorldIsIdle() const {
  const WorldController* world = WorldController::Instance;
  return world == nullptr || world->GameState() == WorldController::GameStateType::GameNotPlaying;
}

void Zombie::Update() {
  if (WorldIsIdle()) return;
  switch (_currentZombieState) {
    case ZombieState::LeaveShip:
      LeaveShip(_zombieTarget);
      break;
    case ZombieState::FollowPlayer:
      FollowPlayer();
      break;
    case ZombieState::Dead:
      Dead();
      break;
    case ZombieState::Idle:
    case ZombieState::AttackPlayer:
    case ZombieState::ChargeAttack:
      break;
  }
  const float dt = GetTime().DeltaTime();
  CountPoolTime(dt);
  // A timer above ATTACK_DURATION is at rest and does not run. Once at or below it, the timer
  // keeps counting even if the player steps away, so a strike can come at once on the player's
  // return.
  if (_attackTimer <= ATTACK_DURATION) _attackTimer -= dt;
}

// Clears what the previous life left behind. A leftover isDead would stop Damage and Dead from
// working, and a leftover timeToPool would send the new zombie away. The hit-box is closed because
// the last life may have ended in mid-strike.
void Zombie::setUp(ZombieType zombieType, Vector3 position, Vector3 boatLocation,
                   ZombieState zombieState) {
  isDead = false;
  timeToPool = false;
  poolTime = 0.0f;
  Object().SetPosition(position);
  _zombieTarget = boatLocation;
  _currentZombieState = zombieState;
  _currentZombieType = zombieType;
  _health = kSetUpHealth;
  if (Animator* anims = _anims.Get()) {
    anims->Play(kIdle);
    anims->SetBool(kDied, false);
  }
  if (Attack* attack = _attack.Get()) attack->DONTATTACK();
  WeaponWindowClose();
  _attackTimer = kRestTimer;
}

void Zombie::SetAnimationState() {
  if (Animator* anims = _anims.Get()) anims->SetTrigger(kIdleTrigger);
}

void Zombie::Damage(float damageDelt) {
  _health -= damageDelt;
  // Only marks the state; Update then calls Dead. After that, isDead keeps further hits from
  // setting the state again, also while the body waits out of sight.
  if (_health <= 0.0f && !isDead) _currentZombieState = ZombieState::Dead;
}

void Zombie::PoolZombie() {
  // A zombie already on its way back to the pool has been counted; a second call (the death
  // animation and a clear in the same frame, say) must not count it again.
  if (timeToPool) return;
  // Read before the body moves to kOutOfSight, since the coin must drop at the place of death. The
  // draw between 1 and 3 is 2 or less about half the time.
  const Vector3 position = Object().Position();
  zombiePos = position;
  _health = kPoolHealth;
  Animator* anims = _anims.Get();
  if (anims != nullptr) anims->SetEnabled(false);
  WorldController* world = WorldController::Instance;
  if (GetRandom().Range(1.0f, 3.0f) <= 2.0f) {
    if (world != nullptr) world->spawnCoin(position);
  }
  Object().SetPosition(kOutOfSight);
  if (anims != nullptr) anims->SetEnabled(true);
  timeToPool = true;
  poolTime = kPoolDelay;
  _currentZombieState = ZombieState::LeaveShip;
  if (anims != nullptr) {
    anims->SetBool(kDied, false);
    anims->Play(kIdle);
    anims->Play(kWalk);
  }
  if (world != nullptr) {
    world->ZombieDied();
  } else {
    Debug::LogError("Zombie.PoolZombie: there is no world to count the kill.");
  }
}

void Zombie::WeaponWindowOpen() {
  if (Collider2D* trigger = _weaponTrigger.Get()) trigger->SetEnabled(true);
}

void Zombie::WeaponWindowClose() {
  if (Collider2D* trigger = _weaponTrigger.Get()) trigger->SetEnabled(false);
}

void Zombie::LeaveShip(Vector3 target) {
  const Vector3 position = Object().Position();
  const Vector3 dir = (target - position).Normalized();
  if (Animator* anims = _anims.Get()) {
    anims->Play(kWalk);
    anims->SetBool(kWalk, true);
  }
  // Only the height decides arrival; the x distance is not checked. A target at y -3.2 lies in
  // band 3, so a zombie coming down from -1.5 switches on reaching -3.0. The step below is still
  // taken in this frame, and following begins on the next.
  if (HeightBand(target.y) == HeightBand(position.y)) {
    _currentZombieState = ZombieState::FollowPlayer;
  }
  const float step = _speed * GetTime().DeltaTime();
  Object().Translate({dir.x * step, dir.y * step, 0.0f});
}

void Zombie::FollowPlayer() {
  if (!doGrowl) {
    if (AudioController* audio = AudioController::Instance) {
      audio->PlaySoundEffect(AudioController::SoundEffectType::ZombieGrowl);
    }
    doGrowl = true;
  }
  const PlayerController* player = _player.Get();
  if (player == nullptr) return;
  const Vector3 target = player->Object().Position();
  const Vector3 here = Object().Position();
  const Vector3 d = target - here;
  ZombieFlip(d.x, target == here);
  const float ax = std::abs(d.x);
  const float ay = std::abs(d.y);
  // Within reach the zombie stays engaged whether it is striking or not, so the animator is
  // only asked out of reach.
  const bool withinReach = ax <= kStrikeReachX && ay <= kStrikeReachY;
  Animator* anims = withinReach ? nullptr : _anims.Get();
  const bool engaged = withinReach || (anims != nullptr && anims->GetBool(kAttacking));
  if (engaged) {
    // The limits are strict here but inclusive above: at exactly the reach on either axis the
    // zombie stands still without winding up or striking.
    if (ax < kStrikeReachX && ay < kStrikeReachY) {
      if (_attackTimer > ATTACK_DURATION) {
        _attackTimer = kWindUpTime;
      } else if (_attackTimer <= 0.0f) {
        Strike();
      }
    }
    return;
  }
  if (anims != nullptr) anims->SetBool(kWalk, true);
  const Vector3 dir = d.Normalized();  // only a zombie that walks needs its heading
  const float step = _speed * GetTime().DeltaTime();
  // The first move starts from `here` (Translate would read the same position again).
  const bool acrossFirst = ax > kStrikeReachX;
  // Each axis moves only while it is out of reach. An offset of (3, 4) gives the heading (0.6,
  // 0.8), so with both axes out of reach the zombie covers a full step, and with one in reach only
  // that axis's share is lost.
  if (acrossFirst) Object().SetPosition(here + Vector3{dir.x * step, 0.0f, 0.0f});
  if (ay > kStrikeReachY) {
    const Vector3 up{0.0f, dir.y * step, 0.0f};
    if (acrossFirst) {
      Object().Translate(up);
    } else {
      Object().SetPosition(here + up);
    }
  }
}

void Zombie::Strike() {
  if (Animator* anims = _anims.Get()) {
    anims->SetBool(kWalk, false);
    anims->SetTrigger(kAttack);
    anims->SetBool(kAttacking, true);
  }
  _attackTimer = kRestTimer;
  if (Attack* attack = _attack.Get()) attack->ATTACK();
}

void Zombie::Dead() {
  // The state stays Dead until PoolZombie changes it, so without this check the animator would be
  // set again on each frame.
  if (isDead) return;
  if (Animator* anims = _anims.Get()) {
    anims->SetBool(kDied, true);
    anims->SetBool(kWalk, false);
  }
  isDead = true;
}

void Zombie::ZombieFlip(float x, bool onThePlayer) {
  if (onThePlayer) return;
  // The depth scale is kept (a flat 0 would make the transform impossible to invert).
  const Vector3 scale = Object().LocalScale();
  // Flipped records the sign of the x scale. setUp resets neither, so the two stay in agreement
  // when the object is reused. At x 0 the zombie keeps its facing.
  if (x < 0.0f && !Flipped) {
    Flipped = true;
    Object().SetLocalScale({-scale.x, scale.y, scale.z});
  } else if (x > 0.0f && Flipped) {
    Flipped = false;
    Object().SetLocalScale({std::abs(scale.x), scale.y, scale.z});
  }
}

void Zombie::CountPoolTime(float deltaTime) {
  poolTime -= deltaTime;
  // Truncated toward zero it is 0 while -1 < poolTime < 1.
  if (timeToPool && std::trunc(poolTime) == 0.0f) ReturnToPool();
}

void Zombie::ReturnToPool() {
  // Cleared first so that one death gives one return; left set, the call would repeat on each
  // frame while poolTime still truncates to 0.
  timeToPool = false;
  _health = kPoolHealth;
  if (PoolController* pools = PoolController::Instance) {
    pools->ReturnPooledObject(PoolController::PoolType::Zombie, Object());
  } else {
    Debug::LogError("Zombie: there is no pool controller to take '" + Object().Name() +
                    "' back.");
  }
}

}  // namespace hs
