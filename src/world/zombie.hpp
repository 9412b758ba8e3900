#pragma once
// The enemy: taken from the Zombie pool by a spawner, set up at a start point with a first
// target, it walks to that target's height band, then chases the player to striking distance
// and swings its weapon until it dies. A dead zombie plays its death animation, whose end calls
// PoolZombie: maybe a coin, the kill counted, moved out of sight, and about two seconds later
// back in its pool with full health.
//
// PARTS of the zombie object: this component; the first Animator among its children (the state
// machine of zombie_animator.hpp); a weapon child carrying an Attack hit-box with a trigger
// collider; a collider of its own that swords and bullets touch. Drawn facing right when its
// horizontal scale is positive.
//
// FRAME STEP (Update), nothing at all while the world is in GameNotPlaying (or there is none):
//   1. the current state's behaviour (LeaveShip, FollowPlayer, Dead; the others stand idle)
//   2. poolTime -= dt; a zombie waiting to be pooled goes back to its pool on the first frame
//      poolTime truncates to 0 (the host's delta cap keeps two frames in every second, so the
//      window from 1 down to -1 is never jumped over)
//   3. the attack timer counts down only while at or below ATTACK_DURATION; above it is frozen
//
// STRIKE RHYTHM: the timer is 4 after set-up and after each strike (frozen). The first frame the
// player is strictly within 0.8 horizontally and 0.3 vertically it drops to 0.4 (the wind-up);
// once it reaches 0 the zombie strikes (trigger "Attack", bool "Attacking", weapon armed) and
// the timer goes back to 4. An interrupted wind-up keeps counting below 0, so a player who comes
// back into range is struck at once.
//
// The weapon's trigger collider is switched on only inside the strike window of the attack clip
// (WeaponWindowOpen / WeaponWindowClose, called by animation events), so every strike begins a
// fresh contact with a player who never stepped away.
//
// A death counts once: PoolZombie ignores a second call while the zombie already waits to be
// pooled (timeToPool).

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "player/idamagable.hpp"
#include "util/vector.hpp"

namespace hs {

class Animator;
class Attack;
class Collider2D;
class PlayerController;

class Zombie : public Component, public IDamagable {
 public:
  enum class ZombieState : std::uint8_t {
    Idle = 0,
    LeaveShip = 1,
    FollowPlayer = 2,
    AttackPlayer = 3,
    Dead = 4,
    ChargeAttack = 5,
  };
  // Stored by setUp; no behaviour depends on it.
  enum class ZombieType : std::uint8_t { ZBig = 0, Zmedium = 1, Zsmall = 2 };

  static constexpr float ATTACK_DURATION = 2.0f;  // seconds; a timer above it is frozen
  static constexpr float kStrikeReachX = 0.8f;    // world units, horizontal strike distance
  static constexpr float kStrikeReachY = 0.3f;    // world units, vertical strike distance
  static constexpr float kWindUpTime = 0.4f;      // seconds from coming into range to the strike
  static constexpr float kRestTimer = 4.0f;       // attack timer after set-up and after a strike
  static constexpr float kSetUpHealth = 60.0f;
  static constexpr float kPoolHealth = 100.0f;  // health of a zombie waiting in its pool
  // The contact layer of zombie weapons. Two weapons never meet: a weapon only hurts what can
  // be damaged, and a weapon cannot, so their contacts would be bookkeeping without effect.
  static constexpr int kWeaponLayer = 5;
  static constexpr float kPoolDelay = 3.0f;     // seconds; pooled on the frame it is below 1
  static constexpr Vector3 kOutOfSight{-100.0f, 0.0f, 0.0f};

  // Values set with the scene (per template).
  struct Settings {
    float speed = 1.0f;  // world units per second, along each axis
  };

  Zombie() = default;
  explicit Zombie(Settings settings) : _speed(settings.speed) {}

  // Takes the child animator and the weapon's hit-box and trigger; state := LeaveShip.
  void Awake() override;
  // Finds the scene's player.
  void Start() override;
  void Update() override;

  // ---- spawners ----
  // Prepares a zombie taken from the pool: alive, not waiting to be pooled, at `position`,
  // heading first for `boatLocation`, health 60, idle animation, weapon disarmed, timer 4.
  void setUp(ZombieType zombieType, Vector3 position, Vector3 boatLocation,
             ZombieState zombieState);
  void SetHealth(float health) { _health = health; }
  // Fires the animator trigger "idle".
  void SetAnimationState();

  // ---- hit-boxes (IDamagable) ----
  // Health -= damageDelt; at or below 0 a living zombie turns Dead. Damage after death only
  // lowers health further.
  void Damage(float damageDelt) override;
  Side DamagableSide() const override { return Side::Zombie; }

  // ---- end of life: the death animation's last event ----
  // Position remembered, health 100, one coin in two, moved out of sight, state LeaveShip, kill
  // counted; the frame step returns it to its pool about two seconds later. Ignored while the
  // zombie already waits to be pooled.
  void PoolZombie();

  // ---- animation events of the attack clip ----
  void WeaponWindowOpen();
  void WeaponWindowClose();

  // ---- read-outs ----
  ZombieState ZcurrentState() const { return _currentZombieState; }
  void SetZomibeState(ZombieState zombieState) { _currentZombieState = zombieState; }
  Vector3 ZombiePos() const { return zombiePos; }
  void SetZombiePos(Vector3 position) { zombiePos = position; }
  ZombieType CurrentZombieType() const { return _currentZombieType; }
  Vector3 ZombieTarget() const { return _zombieTarget; }
  float Health() const { return _health; }
  float Speed() const { return _speed; }
  float AttackTimer() const { return _attackTimer; }
  float PoolTime() const { return poolTime; }
  bool TimeToPool() const { return timeToPool; }
  bool IsDead() const { return isDead; }
  bool HasGrowled() const { return doGrowl; }
  bool IsFlipped() const { return Flipped; }
  Animator* Anims() const { return _anims.Get(); }
  Attack* WeaponAttack() const { return _attack.Get(); }

 private:
  void LeaveShip(Vector3 target);
  void FollowPlayer();
  void Strike();
  void Dead();
  // `x`: the player's offset to the right; a zombie standing on the player keeps its facing.
  void ZombieFlip(float x, bool onThePlayer);
  void CountPoolTime(float deltaTime);
  void ReturnToPool();
  bool WorldIsIdle() const;

  float _speed = 1.0f;     // world units per second
  float _health = 100.0f;  // hit points
  ComponentHandle<Animator> _anims;
  ZombieState _currentZombieState = ZombieState::LeaveShip;
  Vector3 zombiePos{};  // where it stood when it was last pooled
  ComponentHandle<PlayerController> _player;
  bool Flipped = false;  // mirrored to face left
  Vector3 _zombieTarget{};
  ZombieType _currentZombieType = ZombieType::ZBig;
  bool timeToPool = false;    // between PoolZombie and the return to the pool
  float poolTime = 0.0f;      // seconds
  bool isDead = false;        // the death sequence has started
  bool doGrowl = false;       // never cleared: each object growls once in its life
  float _attackTimer = 0.0f;  // seconds
  ComponentHandle<Attack> _attack;
  ComponentHandle<Collider2D> _weaponTrigger;
};

}  // namespace hs
