/*
 * Checks what the SDL platform code reports about the screen, the renderer and attached
 * controllers on a machine that may have none of them. The fixture brings up SDL video on the
 * dummy driver for one test and releases it again, while the plain tests cover the answers given
 * without video or a controller.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_display_facts.hpp"
#include "platform/sdl/sdl_vibrator.hpp"

namespace hs {
namespace {

class SdlDummyVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver name while it initialises video, so the variable must be set before the
    // next call.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(SdlDummyVideo, ScreenFactsComeFromTheDisplayAndTheWindow) {
  SDL_Window* window = SDL_CreateWindow("facts", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();

  const ScreenInfo screen = SdlDisplayFacts::Screen(window);
  EXPECT_GT(screen.width, 0);
  EXPECT_GT(screen.height, 0);
  EXPECT_GT(screen.refreshRate, 0);
  EXPECT_EQ(screen.windowWidth, 640);
  EXPECT_EQ(screen.windowHeight, 360);
  EXPECT_GT(screen.dpi, 0.0f);  // the dummy display reports none: the fallback applies

  const GraphicsInfo graphics = SdlDisplayFacts::Graphics(renderer);
  EXPECT_EQ(graphics.deviceName, "software");
  EXPECT_EQ(graphics.api, "Software");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // accepts any SDL 2 release.
  EXPECT_EQ(graphics.version.rfind("SDL 2.", 0), 0u) << graphics.version;
  EXPECT_EQ(graphics.shaderLevel, 0);

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}

TEST(SdlDisplayFacts, WithoutVideoTheDefaultsStand) {
  // The null window is meant to be queried with video down, which relies on the fixture's TearDown
  // having released the subsystem.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const ScreenInfo screen = SdlDisplayFacts::Screen(nullptr);
  EXPECT_GT(screen.dpi, 0.0f);
  EXPECT_EQ(SdlDisplayFacts::Graphics(nullptr).deviceName, "none");
}

TEST(SdlVibrator, WithNoControllerAttachedItDoesNothing) {
  SdlVibrator vibrator;
  vibrator.Vibrate();
  vibrator.Vibrate();
  EXPECT_EQ(vibrator.ControllerCount(), 0);
}

}  // namespace
}  // namespace hs
