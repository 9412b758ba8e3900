// The screen a run ends on: the continue offer while the run's one continue is open, else the
// game-over screen, re-entering GameOver when the offer cannot be made.

#include <gtest/gtest.h>

#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/ui/image.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "screens/ui_game_continue.hpp"
#include "ui/screens_fixture.hpp"
#include "world/world_fixture.hpp"

namespace hs::test {
namespace {

class RunEndScreens : public WorldTest {
 protected:
  FixedDeviceInfo device;
  std::vector<std::string> journal;
  UIController* screens = nullptr;
  UIGameContinue* offer = nullptr;

  // The world's harbour plus a screen controller that opens on the game screen, with a real
  // continue offer and recording game and game-over screens.
  void BuildWithScreens(bool continueEnabled) {
    Build({.device = &device});
    Engine::BuildScope scope(engine);
    SceneObject& root = engine.CreateObject("UI");
    SceneObject& canvas = root.CreateChild("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    SceneObject& background = RectTransform::Create(canvas, "Background", Stretch()).Object();
    background.AddComponent<Image>();
    screens = &root.AddComponent<UIController>(
        UIController::Config{.uiBackgroundGO = background.Handle(),
                             .firstUI = UIController::FirstUIType::Game,
                             .openFirstUIOnStart = true});
    const auto screenObject = [&](UIType type) -> SceneObject& {
      SceneObject& screen =
          RectTransform::Create(canvas, std::string(UIController::UITypeName(type)), Stretch())
              .Object();
      RectTransform::Create(screen, "Content", Stretch());
      screen.AddComponent<UIAnimator>();
      return screen;
    };
    for (UIType type : {UIType::Game, UIType::GameOver}) {
      screens->SetScreen(type, &screenObject(type).AddComponent<RecordingScreen>(type, journal));
    }
    UIGameContinue::Config offerConfig;
    offerConfig.gameContinueEnabled = continueEnabled;
    offer = &screenObject(UIType::GameContinue).AddComponent<UIGameContinue>(offerConfig);
    screens->SetScreen(UIType::GameContinue, offer);
  }
  void Die() {
    player->Damage(1000.0f);
    runner.Step();
  }
};

TEST_F(RunEndScreens, TheFirstDeathOffersTheContinueAndADeclinedOfferEndsOnGameOver) {
  BuildWithScreens(true);
  StartRun();
  ASSERT_EQ(screens->ActiveUI(), UIType::Game);
  Die();
  EXPECT_EQ(world->GameState(), State::GameOver);
  EXPECT_EQ(screens->ActiveUI(), UIType::GameContinue);
  EXPECT_TRUE(offer->GameContinueUsed());

  // Declined: the world enters GameOver again, and now the game-over screen follows.
  offer->No();
  runner.RunFrames(30);
  EXPECT_EQ(world->GameState(), State::GameOver);
  EXPECT_EQ(screens->ActiveUI(), UIType::GameOver);
}

TEST_F(RunEndScreens, AnOfferThatCannotBeMadeGoesStraightToGameOver) {
  device.SetOnline(false);
  BuildWithScreens(true);
  StartRun();
  Die();
  EXPECT_EQ(world->GameState(), State::GameOver);
  EXPECT_EQ(screens->ActiveUI(), UIType::GameOver);
}

TEST_F(RunEndScreens, WithTheContinueSwitchedOffOrUsedTheGameOverScreenShows) {
  BuildWithScreens(false);
  StartRun();
  Die();
  EXPECT_EQ(screens->ActiveUI(), UIType::GameOver);
}

}  // namespace
}  // namespace hs::test
