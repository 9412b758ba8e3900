#include "scenes/game_scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/app_info.hpp"
#include "host/ui/button.hpp"
#include "host/render/camera.hpp"
#include "player/character_rig.hpp"
#include "host/core/engine.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/ui/image.hpp"
#include "host/services/input_events.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/screen.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/animation/animator.hpp"
#include "player/joystick_controller.hpp"
#include "player/player_controller.hpp"
#include "scenes/game_controllers.hpp"
#include "scenes/scene_registry.hpp"
#include "scenes/shipped_game_fixture.hpp"
#include "support/saved_record.hpp"
#include "progression/asset_controller.hpp"
#include "world/bg_disable.hpp"
#include "world/boat.hpp"
#include "world/top_bar.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"

namespace hs {
namespace {

using State = WorldController::GameStateType;

// The real "Game" scene, registered and opened as the app does (or its world half alone), with
// the app's own information and the shipped designer data besides (shipped_game_fixture.hpp).
class GameScene : public test::ShippedGameTest {
 protected:
  GameScene() {
    appInfo = AppInfo::FromBuild(RuntimePlatform::OtherPlatform);
    services.appInfo = &appInfo;
    services.designerDataFolder = std::string(HS_SOURCE_DIR) + "/assets/data";
  }
  // Runs until the death of a player left standing at the origin; false when it never comes.
  // Checks on the way that zombies came ashore, the player was hurt, and the run went straight
  // from live play to GameOver, once.
  bool PlayUntilOverrun() {
    bool ashore = false;
    bool hurt = false;
    int gameOvers = 0;
    State before = World().GameState();
    State beforeGameOver = before;
    for (int frame = 0; frame < 120 * 60 && gameOvers == 0; ++frame) {
      runner.Step();
      for (Zombie* zombie : engine.FindObjectsOfType<Zombie>()) {
        ashore = ashore || (zombie->Object().Position().y > -0.5f &&
                            zombie->ZcurrentState() == Zombie::ZombieState::FollowPlayer);
      }
      hurt = hurt || Player().getHealth() < 150.0f;
      const State now = World().GameState();
      if (now == State::GameOver && before != State::GameOver) {
        ++gameOvers;
        beforeGameOver = before;
      }
      before = now;
    }
    EXPECT_TRUE(ashore);
    EXPECT_TRUE(hurt);
    EXPECT_EQ(beforeGameOver, State::GamePlaying);  // death goes straight to GameOver
    Run(3.0f);
    EXPECT_EQ(World().GameState(), State::GameOver);  // and stays there: once per death
    EXPECT_FLOAT_EQ(Player().getHealth(), 150.0f);   // the reset between runs
    return gameOvers == 1;
  }

  WorldController& World() { return *WorldController::Instance; }
  PlayerController& Player() { return *engine.FindObjectOfType<PlayerController>(); }
  bool RunUntil(State state, float limit) {
    for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
      if (World().GameState() == state) return true;
      runner.Step();
    }
    return World().GameState() == state;
  }
  template <class T>
  T* Find(const char* name) {
    SceneObject* object = engine.FindObject(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
};

TEST_F(GameScene, ARunStartsZombiesComeAshoreAndWearThePlayerDownToOneGameOver) {
  OpenGame();
  ASSERT_NE(WorldController::Instance, nullptr);
  ASSERT_TRUE(RunUntil(State::GamePlaying, 5.0f));
  EXPECT_FLOAT_EQ(Player().getHealth(), 150.0f);
  EXPECT_TRUE(PlayUntilOverrun());  // what follows a game over is the run screens' affair
}

// The saved equipped item's colour is on the player's hair from the first frame, and the frame's
// draw list draws the hair layer in it.
TEST_F(GameScene, ThePlayerWearsTheEquippedHairColourFromTheSave) {
  testing::WriteSavedRecord(storage, crypto, [](SaveGameData& record) {
    record.OwnShopItemArray[12] = true;
    record.CurrentEquippedShopItem = 12;
  });
  OpenGame();
  runner.Step();
  const Color expected = AssetController::Instance->ShopItemAsset().FindByIndex(12)->HairColor;
  SceneObject* player = engine.FindObject("Player");
  ASSERT_NE(player, nullptr);
  const SpriteRenderer* hair = player->FindChild("Hair")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(hair->GetColor(), expected);
  int hairDrawn = 0;
  for (const WorldSprite& sprite : systems.drawList.List().Sprites()) {
    const SpriteImage* image = SpriteLibrary::Shared().Get(sprite.sprite);
    if (image == nullptr || image->name.rfind("player_hair_", 0) != 0) continue;
    ++hairDrawn;
    EXPECT_EQ(sprite.tint, expected) << image->name;
  }
  EXPECT_EQ(hairDrawn, 1);
}

TEST_F(GameScene, TheCanvasHasTheStickTheThreeButtonsAndTheHealthRing) {
  OpenGame();
  runner.Step();
  JoystickController* stick = JoystickController::Instance;
  ASSERT_NE(stick, nullptr);
  EXPECT_FLOAT_EQ(stick->KnobMovementRadiusInPixels(), 60.0f);
  EXPECT_FLOAT_EQ(stick->InputRadiusInPixels(), 180.0f);
  EXPECT_TRUE(stick->RestrictsInputStartToTap());
  // 480 and 320 are half of the 960x640 screen, so the stick must lie in the lower left quarter
  // and the buttons in the lower right.
  EXPECT_LT(stick->Base()->Position().x, 480.0f);  // bottom left
  EXPECT_LT(stick->Base()->Position().y, 320.0f);
  for (const char* name : {"AttackButton", "FireButton", "CatapultButton"}) {
    Button* button = Find<Button>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_GT(button->Object().Rect()->Position().x, 480.0f) << name;  // bottom right
    EXPECT_LT(button->Object().Rect()->Position().y, 320.0f) << name;
  }
  Image* ring = Find<Image>("Fill");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->GetType(), Image::Type::Filled);
  EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f);
}

// The background (BGdisable) and the top bar (TopBar) with the "gameStart" animators they drive:
// at rest until the run goes live (the backdrop dimmed, the bar with the health ring above the
// top of the screen), alive through the run and its game over, at rest again once the world is
// cleared.
TEST_F(GameScene, TheBackgroundAndTheTopBarComeAliveWithTheRunAndRestBetweenRuns) {
  OpenGame();
  BGdisable* background = engine.FindObjectOfType<BGdisable>();
  TopBar* bar = engine.FindObjectOfType<TopBar>();
  ASSERT_NE(background, nullptr);
  ASSERT_NE(bar, nullptr);
  Animator* backgroundAnim = background->Object().GetComponentInChildren<Animator>(true);
  Animator* barAnim = bar->GetComponent<Animator>();
  ASSERT_NE(backgroundAnim, nullptr);
  ASSERT_NE(barAnim, nullptr);
  std::vector<SpriteRenderer*> backdrop;
  background->Object().GetComponentsInChildren(backdrop, true);
  ASSERT_FALSE(backdrop.empty());
  RectTransform* ring = engine.FindObject("HealthRing")->Rect();
  ASSERT_TRUE(ring->Object().IsChildOf(bar->Object()));
  const float top = static_cast<float>(Screen::Height(engine));
  auto expectAtRest = [&](bool rest) {
    EXPECT_EQ(backgroundAnim->GetBool("gameStart"), !rest);
    EXPECT_EQ(barAnim->GetBool("gameStart"), !rest);
    for (SpriteRenderer* sprite : backdrop) {
      EXPECT_EQ(sprite->GetColor() == Color::White(), !rest) << sprite->Object().Name();
    }
    // The ring's lower edge: above the top of the screen at rest, inside it when alive.
    const float ringBottom = ring->ScreenRect().y;
    EXPECT_EQ(ringBottom > top, rest) << ringBottom;
  };
  ASSERT_TRUE(RunUntil(State::GameStartAnimation, 1.0f));
  runner.Step();
  expectAtRest(true);
  ASSERT_TRUE(RunUntil(State::GamePlaying, 5.0f));
  Run(1.0f);
  expectAtRest(false);
  Player().setHealth(0);
  ASSERT_TRUE(RunUntil(State::GameOver, 1.0f));
  Run(1.0f);
  expectAtRest(false);
  World().ClearGame();
  Run(1.0f);
  expectAtRest(true);
}

TEST_F(GameScene, ButtonsActOnThePlayer) {
  OpenGame();
  ASSERT_TRUE(RunUntil(State::GamePlaying, 5.0f));
  Find<Button>("FireButton")->Press();
  EXPECT_FALSE(Player().CanFire());
  // Firing takes effect inside Press, but the button follows the player's state only when a frame
  // runs.
  runner.Step();
  EXPECT_FALSE(Find<Button>("FireButton")->Interactable());
  Find<Button>("AttackButton")->Press();
  runner.Step();
  EXPECT_TRUE(Player().Rig()->IsSwinging());
  // A key presses the same button.
  Run(0.5f);
  engine.PushInput(InputEvent::Key({.key = KeyCode::J, .down = true}));
  runner.Step();
  EXPECT_TRUE(Player().Rig()->IsSwinging());
}

TEST_F(GameScene, KeyboardSteeringWalksThePlayerAlongTheQuay) {
  OpenGame();
  ASSERT_TRUE(RunUntil(State::GamePlaying, 5.0f));
  // One axis event is enough for the whole second: the steering holds its last value until another
  // arrives. From the origin the player ends at -3.5, which is 3.5 units a second; the tolerance
  // of 0.1 is under two frames of walking.
  engine.PushInput(InputEvent::Axis({.x = -1.0f, .y = 0.0f}));
  Run(1.0f);
  EXPECT_NEAR(Player().Object().Position().x, -3.5f, 0.1f);
  EXPECT_EQ(Player().GetDirection(), PlayerController::playerDirection::Left);
}

TEST_F(GameScene, BoatsSailToTheirTargetsCarryingZombies) {
  OpenGame();
  ASSERT_TRUE(RunUntil(State::GamePlaying, 5.0f));
  Player().setHealth(100000);  // the boats' trip outlasts a player left standing
  using Wave = WorldController::boatWaveType;
  // One boat for each wave, so the exact count of three below also shows that no other boat was
  // out yet.
  for (Wave wave : {Wave::Single_Left, Wave::Single_Right, Wave::Single_Top}) {
    World().spawnBoatWave(wave);
  }
  runner.Step();
  std::vector<Boat*> boats;
  for (Boat* boat : engine.FindObjectsOfType<Boat>()) boats.push_back(boat);
  ASSERT_EQ(boats.size(), 3u);
  Run(12.0f);
  int arrived = 0;
  int carried = 0;
  for (Boat* boat : boats) {
    arrived += boat->getArrived() ? 1 : 0;
    carried += boat->ZombieCount();
  }
  // Looser than the spawn count on purpose: the trips differ in length, so one boat may still be
  // sailing after 12 s. Six zombies over three boats is two each on average.
  EXPECT_GE(arrived, 2);
  EXPECT_GE(carried, 6);
}

TEST_F(GameScene, TheCameraWidensOnNarrowScreensToKeepTheWholeQuay) {
  OpenGame();
  Camera* camera = Camera::Main(engine);
  ASSERT_NE(camera, nullptr);
  runner.Step();
  // At 960x640 the screen is 1.5 times as wide as high, so a half width of 8.3 needs a half height
  // of about 5.53, more than the usual 5.
  EXPECT_GE(camera->HalfWidth(), 8.3f - 1e-4f);  // 960x640
  EXPECT_NEAR(camera->Object().Position().y, 0.8f, 1e-6f);
  engine.PushInput(InputEvent::App({.kind = AppEventKind::Resize, .width = 2340, .height = 1080}));
  runner.Step();
  runner.Step();
  // At 2340x1080 the ratio is about 2.17, and a half height of 5 already shows 10.8 to each side.
  // That is more than 8.3, so the camera returns to its usual size.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
}

// Merges only a few keys, so it also shows how given values and defaults mix: the bad type is
// replaced while the radius beside it is still taken, and pools that were not named keep their
// size.
TEST(GameSceneSettings, AnUnknownJoystickTypeFallsBackToBasicAndIsLogged) {
  test::LogCatcher log;
  Settings settings;
  ASSERT_TRUE(settings.MergeJsonText(R"({"joystick": {"type": "Wobbly", "inputRadius": 120},
                                          "pools": {"Zombie": 8}, "player": {"speed": 4}})",
                                     "test"));
  const GameSceneConfig config = GameSceneConfig::FromSettings(settings);
  EXPECT_EQ(config.joystick.joystickType, JoystickController::JoystickType::Basic);
  EXPECT_FLOAT_EQ(config.joystick.inputRadius, 120.0f);
  EXPECT_EQ(config.poolSizes[3], 8);
  EXPECT_EQ(config.poolSizes[0], 5);  // untouched defaults stay
  EXPECT_FLOAT_EQ(config.playerSpeed, 4.0f);
  bool logged = false;
  for (const auto& line : log.lines) logged = logged || line.text.find("Wobbly") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace hs
