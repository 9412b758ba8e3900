#pragma once
// The object pools: every zombie, boat, coin, bullet, water tile and floating label that comes
// and goes during a run is taken from here and given back instead of being made and destroyed;
// particle effects are played from pools of ready-made systems.
//
// INVARIANT of an object pool: an object is free exactly while it is a child of the pool's
// container; free objects are inactive. GetPooledObject hands out the container's first child
// (inactive, still under the container): the taker must attach it elsewhere before the next
// request to the same pool, or it gets the same object again. Pools grow one object at a time,
// only on demand (when CanGrow), and never shrink.
//
// Names: the container of pool T is "T Container", its copies "Pool T (i)"; particle pools use
// "K Particle Container" and "Pool Particle System K (i)" with the integer key K.
//
// A request for a pool that was never set up, or one that yields nothing, is logged as an error
// and answered with null; takers skip what they could not get.
//
// Singleton: the first instance survives scene loads; a later one destroys its own object before
// building any pool.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/object_handle.hpp"
#include "host/core/singleton_component.hpp"
#include "player/bullet_pool.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"
#include "world/floating_text.hpp"
#include "world/pool_data.hpp"
#include "world/pool_particle_data.hpp"

namespace hs {

class SceneObject;

class PoolController : public SingletonComponent<PoolController>, public IBulletPool {
 public:
  enum class PoolType : std::uint8_t {
    Text = 0,
    Coin = 1,
    Boat = 2,
    Zombie = 3,
    IngameCoin = 4,
    Bullet = 5,
    WaterBackground = 6,
  };
  // Keys of the particle pools: bare integers chosen with the scene.
  enum class PoolParticleType : int {};

  static std::string_view PoolTypeName(PoolType type);

  PoolController();

  // ---- set-up (with the scene, before the controller is created; later additions are built
  // at once) ----
  // The interface canvas whose rect places floating text.
  void SetUICanvasRect(ObjectHandle canvas) { _uiCanvasRect = canvas; }
  // A second entry for the same type is refused (logged).
  void AddPool(PoolType type, PoolData data);
  void AddParticlePool(PoolParticleType type, PoolParticleData data);

  void Awake() override;

  // ---- object pools ----
  // A free object of that pool (inactive, under the container), a new one when none is free and
  // the pool may grow, or null (logged).
  SceneObject* GetPooledObject(PoolType poolType);
  // Attaches the object under the pool's container and deactivates it; its state is left as is.
  void ReturnPooledObject(PoolType poolType, SceneObject& object);
  // Gives back every object of the pool that is active in hierarchy (floating labels first stop
  // their own return).
  void ReturnAllPooledObjects(PoolType poolType);
  void ReturnAllPooledObjects();  // every pool, in entry order

  // The player's bullets: the Bullet pool.
  SceneObject* TakeBullet() override { return GetPooledObject(PoolType::Bullet); }
  void ReturnBullet(SceneObject& bullet) override { ReturnPooledObject(PoolType::Bullet, bullet); }

  // ---- particle pools ----
  // Stops every system of the pool, clearing its particles (child systems included).
  void ReturnAllPooledParticleSystems(PoolParticleType poolParticleType);
  void ReturnAllPooledParticleSystems();
  // ReturnAllPooledObjects() then ReturnAllPooledParticleSystems().
  void ReturnEverything();
  // Plays the first idle system of the pool at `targetPosition` (world), growing the pool when
  // every system is playing.
  void PlayParticleSystemAtLocation(PoolParticleType poolParticleType, Vector3 targetPosition);

  // ---- floating text ----
  // A label from the Text pool under `parentTransform`, placed over the world point
  // `targetPosition` (through the main camera and the canvas rect), that animates and returns
  // itself. `textColor`'s alpha wins over the label's. Skipped (logged) without a main camera,
  // canvas or free label.
  void DisplayText(std::string_view textContent, int textSize, Color textColor,
                   SceneObject& parentTransform, Vector2 targetPosition,
                   UITextMiscAnimateAndPool::AnimationType animationType);

  // ---- read-outs ----
  // Null for a type that has no pool.
  const PoolData* FindPool(PoolType type) const;
  const PoolParticleData* FindParticlePool(PoolParticleType type) const;

 private:
  PoolData* Pool(PoolType type, std::string_view operation);
  PoolParticleData* ParticlePool(PoolParticleType type, std::string_view operation);
  void BuildPool(PoolType type, PoolData& data);
  void BuildParticlePool(PoolParticleType type, PoolParticleData& data);
  SceneObject* MakeCopy(PoolType type, PoolData& data);
  ParticleSystem* MakeParticleCopy(PoolParticleType type, PoolParticleData& data);
  SceneObject& MakeContainer(std::string name);

  ObjectHandle _uiCanvasRect;
  std::vector<std::pair<PoolType, PoolData>> _poolDictionary;  // in the scene's entry order
  std::vector<std::pair<PoolParticleType, PoolParticleData>> _poolParticleDictionary;
  bool _built = false;
};

}  // namespace hs
