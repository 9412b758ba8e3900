#pragma once
// The scene "Game": the harbour between its two stretches of water, the run's controllers,
// markers and pools, the player, and the in-game canvas (joystick bottom left; attack, fire and
// catapult buttons bottom right; the top bar with the radial health ring top left). The still
// water behind the quay is the background (BGdisable) and the top bar carries a TopBar: both
// rest between runs and come alive while one is live (scenery_animators.hpp).
//
// Every tunable comes from the game's settings (assets/data/settings.json, dotted keys):
//   world.gameStartAnimationTime / gameContinueAnimationTime / gameOverAnimationTime  seconds
//   world.spawnPoints, world.landingTargets      [[x, y], ...] paired index for index
//   world.bridgeSpawners, world.bridgeLandingPoints  [[x, y], ...] paired index for index
//   world.boatTargets                            [[x, y], ...] in marker order 0, 1, 2
//   world.randomWaveMessages, world.endlessWaveMessages
//   fairness.targetScore                         points
//   player.speed, player.bodyOffset/bodySize/swordSize, player.hairColor
//   zombie.speed, zombie.bodyOffset/bodySize/weaponOffset/weaponSize
//   boat.speed, bullet.speed/radius, coin.radius, water.speed/shredderX
//   pools.<PoolType name>                        copies made up front (every pool may grow)
//   camera.center/halfHeight/minHalfWidth/background, canvas.referenceResolution/matchWidthOrHeight
//   joystick.type ("Basic" ... "DPadAndXpadBoundless"), joystick.knobMovementRadius/inputRadius/
//     tapRadius (canvas units), joystick.restrictInputStartToTap/snapJoystickBaseToFirstTouch
// A missing or mistyped value takes the default below (a mistype is reported by Settings).

#include <array>
#include <string>
#include <vector>

#include "player/joystick_controller.hpp"
#include "scenes/game_prefabs.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

class Engine;
class Settings;
struct PlatformServices;

struct GameSceneConfig {
  static constexpr int kPoolTypeCount = 7;

  float gameStartAnimationTime = 2.0f;     // seconds
  float gameContinueAnimationTime = 1.5f;  // seconds
  float gameOverAnimationTime = 1.0f;      // seconds
  std::vector<Vector2> spawnPoints{{-9.5f, -2.2f}, {9.5f, -2.2f}, {-4.0f, -3.0f}, {4.0f, -3.0f}};
  std::vector<Vector2> landingTargets{{-6.5f, -0.3f}, {6.5f, -0.3f}, {-3.0f, -0.4f}, {3.0f, -0.4f}};
  std::vector<Vector2> bridgeSpawners{{0.0f, 3.5f}};
  std::vector<Vector2> bridgeLandingPoints{{0.0f, 1.8f}};
  std::vector<Vector2> boatTargets{{6.0f, -1.84f}, {-6.0f, -1.84f}, {-6.0f, 4.5f}};
  std::vector<std::string> randomWaveMessages{"Here they come!"};
  std::vector<std::string> endlessWaveMessages{"They keep coming!"};
  int targetScore = 30;  // points

  float playerSpeed = 3.5f;  // world units per second
  Vector2 playerBodyOffset{0.0f, 0.5f};
  Vector2 playerBodySize{0.6f, 1.0f};
  Vector2 swordSize{0.9f, 0.6f};
  Color hairColor{0.78f, 0.47f, 0.24f, 1.0f};

  GamePrefabSettings prefabs;
  float shredderX = -85.0f;  // world x; water tiles left of it go back to their pool

  // Copies made up front, by PoolController::PoolType value.
  std::array<int, kPoolTypeCount> poolSizes{5, 20, 3, 24, 16, 2, 3};

  Vector2 cameraCenter{0.0f, 0.8f};
  float cameraHalfHeight = 5.0f;    // world units
  float cameraMinHalfWidth = 8.3f;  // world units
  Color background{0.17f, 0.14f, 0.28f, 1.0f};
  Vector2 referenceResolution{480.0f, 320.0f};  // canvas units
  float matchWidthOrHeight = 0.5f;

  JoystickController::Settings joystick{.joystickType = JoystickController::JoystickType::Basic,
                                        .restrictInputStartToTap = true};

  static GameSceneConfig FromSettings(const Settings& settings);
};

// Builds the scene's objects into `engine` from the settings in `services` (defaults when none).
void BuildGameScene(Engine& engine, const PlatformServices& services);
void BuildGameScene(Engine& engine, const GameSceneConfig& config);

// "Basic" ... "DPadAndXpadBoundless"; false for an unknown name.
bool JoystickTypeFromName(const std::string& name, JoystickController::JoystickType& type);

}  // namespace hs
