// The UI model and the world pass drawn through the SDL renderer: what the draw list builder
// makes of a scene lands on the expected output pixels (origin bottom left, canvas scale).
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "sdl_test_env.hpp"

namespace hs {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0x00FF00FFu;

SpriteImage Solid(const char* name, std::uint32_t rgba) {
  SpriteImage image;
  image.name = name;
  image.width = 8;
  image.height = 8;
  image.rgba.assign(64u, rgba);
  image.pixelsPerUnit = 8;  // one world unit
  return image;
}

TEST(UiSceneRender, CanvasElementsAndSpriteRenderersLandOnTheirPixels) {
  test::UseHeadlessSdlDrivers();
  SpriteLibrary library;
  const SpriteId green = library.Add(Solid("green", kGreen));
  SdlHost host;
  ASSERT_TRUE(
      host.Init({.software = true, .fontDir = HS_BINARY_DIR "/assets/fonts", .sprites = &library}))
      << host.Error();

  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  DrawListBuilder builder(engine, library);

  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>().SetBackgroundColor(Color::Black());  // half-height 5
  SceneObject& coin = engine.CreateObject("Coin");
  coin.SetPosition({-2, 0, 0});
  coin.AddComponent<SpriteRenderer>().SetSprite(green);

  SceneObject& canvasObject = engine.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({480, 320});
  scaler.SetMatchWidthOrHeight(0.5f);
  // A 30 x 20 unit button 10 units in from the bottom-right corner: 60 x 40 px at scale 2.
  SceneObject& fire = canvasObject.CreateChild("Fire");
  RectTransform& rect = RectTransform::Attach(fire);
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 0});
  rect.SetSizeDelta({30, 20});
  rect.SetAnchoredPosition({-10, 10});
  fire.AddComponent<Image>().SetColor({1, 0, 0, 1});

  std::vector<InputEvent> events;
  host.PollEvents(events);  // reports the output size as a Resize
  engine.PushInput(events);
  runner.Step();
  ASSERT_EQ(host.OutputWidth(), 960);
  host.Render(builder.List());
  std::vector<std::uint32_t> pixels(960u * 640u);
  SDL_RenderReadPixels(SDL_GetRenderer(host.Window()), nullptr, SDL_PIXELFORMAT_RGBA8888,
                       pixels.data(), 960 * 4);
  const auto at = [&](int x, int y) {  // from the bottom left
    return pixels[static_cast<std::size_t>((639 - y) * 960 + x)] | 0xFFu;
  };
  // The button covers x 880..940, y 20..60 (pixels from the bottom left).
  EXPECT_EQ(at(910, 40), kRed);
  EXPECT_EQ(at(882, 22), kRed);
  EXPECT_EQ(at(945, 40), 0x000000FFu);
  EXPECT_EQ(at(910, 65), 0x000000FFu);
  // The coin: one unit square centred 2 units left of the camera, 64 px per unit.
  EXPECT_EQ(at(480 - 128, 320), kGreen);
  EXPECT_EQ(at(480 - 128 + 40, 320), 0x000000FFu);
}

}  // namespace
}  // namespace hs
