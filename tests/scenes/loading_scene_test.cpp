/*
 * Drives the loading scene headlessly, frame by frame, and checks when it gives way to the game
 * scene and how its logo fades in. Open registers the loading scene beside a bare "Game" scene
 * holding a single "World" object, then loads the former, so it must run before a test looks for
 * the logo. The tests step the runner and read the engine's game time. The last test opens no
 * scene and loads the sprite folder directly.
 */
#include "scenes/loading_scene.hpp"

#include <gtest/gtest.h>

#include <string>

#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "host/render/pixel_art.hpp"
#include "host/services/sprite.hpp"
#include "host/core/headless_runner.hpp"
#include "progression/load_scene_controller.hpp"

namespace hs {
namespace {

class LoadingScene : public ::testing::Test {
 protected:
  void Open(LoadingSceneOptions options = {}) {
    engine.Scenes().RegisterScene("Loading",
                                  [options](Engine& e) { BuildLoadingScene(e, options); });
    engine.Scenes().RegisterScene("Game", [](Engine& e) { e.CreateObject("World"); });
    engine.Scenes().LoadScene("Loading");
  }
  // Runs frames until the game scene is active; the game time it first showed at.
  double RunUntilGameShows(double limit = 20.0) {
    // The limit ends the loop at 20 s of game time, so a scene that never switches fails the
    // caller's upper bound instead of hanging.
    while (engine.Scenes().ActiveSceneName() != "Game" && engine.GetTime().GameTime() < limit) {
      runner.Step();
    }
    return engine.GetTime().GameTime();
  }
  Image* Logo() {
    SceneObject* logo = engine.FindObject("Logo");
    return logo != nullptr ? logo->GetComponent<Image>() : nullptr;
  }

  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
};

TEST_F(LoadingScene, QuickLoadShowsTheGameAfterTheMinimumTimeAndTheControllerRemovesItself) {
  Open();
  const double shown = RunUntilGameShows();
  EXPECT_GE(shown, LoadSceneController::kMinimumSeconds);
  EXPECT_LT(shown, LoadSceneController::kMinimumSeconds + 0.06);
  EXPECT_NE(engine.FindObject("World"), nullptr);
  EXPECT_EQ(engine.FindObject("Logo"), nullptr);
  // The controller is looked for only after one more frame, since it may outlive the scene switch
  // by that long.
  runner.Step();
  EXPECT_EQ(engine.FindObject("LoadSceneController"), nullptr);
  EXPECT_EQ(LoadSceneController::Instance, nullptr);
}

TEST_F(LoadingScene, SlowPreparationShowsTheGameAsSoonAsItIsReady) {
  Open({.preparationReady = [this] { return engine.GetTime().GameTime() >= 6.0; }});
  const double shown = RunUntilGameShows();
  EXPECT_GE(shown, 6.0);
  EXPECT_LT(shown, 6.06);
}

TEST_F(LoadingScene, LogoIsInvisibleAtFirstAndFullyVisibleAfterTheFade) {
  Open();
  ASSERT_NE(Logo(), nullptr);
  EXPECT_EQ(Logo()->Alpha(), 0.0f);
  runner.Step();
  EXPECT_LT(Logo()->Alpha(), 0.1f);
  float last = Logo()->Alpha();
  // Stops 0.05 s short of the fade's end so the last reading is still below 1; the six frames
  // afterwards carry it past the end.
  while (engine.GetTime().GameTime() < LoadSceneController::kLogoFadeSeconds - 0.05) {
    runner.Step();
    EXPECT_GE(Logo()->Alpha(), last);
    last = Logo()->Alpha();
  }
  EXPECT_GT(last, 0.5f);
  EXPECT_LT(last, 1.0f);
  runner.RunFrames(6);  // the fade began in the first frame
  EXPECT_EQ(Logo()->Alpha(), 1.0f);
}

TEST(LoadingSceneArt, LogoAndShopSwatchSpritesLoadWithoutErrors) {
  SpriteLibrary library;
  const PixelArtFolder folder =
      PixelArt::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/sprites", library);
  // Only errors that mention shop.txt fail here; trouble in other art files passes this test.
  for (const std::string& error : folder.errors) {
    EXPECT_EQ(error.find("shop.txt"), std::string::npos) << error;
  }
  EXPECT_NE(library.Find("logo_badge"), kNoSprite);
  EXPECT_NE(library.Find("hair_swatch_1"), kNoSprite);
  EXPECT_NE(library.Find("hair_swatch_50"), kNoSprite);
}

}  // namespace
}  // namespace hs
