#pragma once
// The templates of everything the pools hand out during a run: zombie, boat, in-game coin, the
// interface coin, bullet, water tile and floating label. Each is a Prefab (a factory) built from
// the sizes below, which the Game scene reads from its settings.
//
// Sorting layers of the world art (lower drawn first):
//   kWaterBackLayer   the still water behind everything
//   kWaterLayer       the scrolling water tiles
//   kQuayLayer        quay, bridge, foam
//   kActorLayer       characters, props, coins; ordered by height (DepthSort), lower in front
//   kEffectLayer      bullets and effects

#include "host/core/prefab.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

inline constexpr int kWaterBackLayer = 0;
inline constexpr int kWaterLayer = 1;
inline constexpr int kQuayLayer = 2;
inline constexpr int kActorLayer = 3;
inline constexpr int kEffectLayer = 4;

struct ZombiePrefabSettings {
  float speed = 1.0f;                // world units per second, along each axis
  Vector2 bodyOffset{0.0f, 0.5f};    // the collider swords and bullets touch; local units
  Vector2 bodySize{0.5f, 1.0f};
  Vector2 weaponOffset{0.5f, 0.5f};  // the strike's trigger, in front (facing right)
  Vector2 weaponSize{0.6f, 0.4f};
};

struct WaterTileSettings {
  int speed = 5;                  // world units per second, leftwards
  float left = -20.0f;            // where the tile's art starts, relative to its position
  float length = 72.0f;           // world units of art (>= 70, so the strip shows no gap)
  float nearTop = 0.9f;           // world y where the near water meets the far (behind the quay)
  float nearBottom = -6.5f;
  float farBottom = 0.9f;         // world y of the bottom of the far water (above the quay)
  float farTop = 7.5f;
};

struct GamePrefabSettings {
  ZombiePrefabSettings zombie;
  WaterTileSettings water;
  float boatSpeed = 3.0f;    // world units per second
  float bulletSpeed = 10.0f; // world units per second
  float bulletRadius = 0.25f;
  float coinRadius = 0.3f;
};

class GamePrefabs {
 public:
  static Prefab Zombie(const ZombiePrefabSettings& settings);
  static Prefab Boat(float speed);
  static Prefab IngameCoin(float radius);
  // The coin that flies to the wallet on the interface: an image under a rect.
  static Prefab InterfaceCoin();
  static Prefab Bullet(float speed, float radius);
  static Prefab WaterTile(const WaterTileSettings& settings);
  static Prefab FloatingText();

  // A still or shimmering strip of water art: a tiled sprite from (x, bottom) of the given size,
  // its frames looping when the library has them.
  static SceneObject& WaterStrip(SceneObject& parent, const char* name, const char* spritePrefix,
                                 Vector2 bottomLeft, Vector2 size, int sortingLayer);
};

}  // namespace hs
