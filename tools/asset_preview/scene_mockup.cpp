#include "scene_mockup.hpp"

#include <cmath>
#include <string>

namespace hs_tools {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr float kCenterX = 0.0f;
constexpr float kCenterY = 0.8f;
constexpr float kHalfHeight = 5.0f;
constexpr float kPixelsPerUnit = kHeight / (2.0f * kHalfHeight);  // 64

class Painter {
 public:
  Painter(const hs::SpriteLibrary& library, Image& image) : _library(library), _image(image) {}

  // Draws a sprite with its pivot at world (x, y); the scale follows the sprite's ppu.
  void World(const std::string& name, float x, float y, bool flipX = false,
             std::uint32_t tint = 0xffffffffu) {
    const hs::SpriteImage* s = Find(name);
    if (s == nullptr) return;
    const int scale = static_cast<int>(std::lround(kPixelsPerUnit / s->pixelsPerUnit));
    const float pivotX = flipX ? 1.0f - s->pivot.x : s->pivot.x;
    const float left = x - pivotX * static_cast<float>(s->width) / s->pixelsPerUnit;
    const float top = y + (1.0f - s->pivot.y) * static_cast<float>(s->height) / s->pixelsPerUnit;
    const int px = static_cast<int>(std::lround((left - kCenterX) * kPixelsPerUnit + kWidth / 2.0f));
    const int py = static_cast<int>(std::lround((kCenterY - top) * kPixelsPerUnit + kHeight / 2.0f));
    _image.Blit(*s, px, py, scale, flipX, tint);
  }

  // Tiles a sprite over the world rect from its bottom-left corner.
  void WorldTiled(const std::string& name, float x0, float y0, float x1, float y1,
                  std::uint32_t tint = 0xffffffffu) {
    const hs::SpriteImage* s = Find(name);
    if (s == nullptr) return;
    const float w = static_cast<float>(s->width) / s->pixelsPerUnit;
    const float h = static_cast<float>(s->height) / s->pixelsPerUnit;
    const float px = s->pivot.x * w, py = s->pivot.y * h;
    for (float y = y0; y < y1; y += h) {
      for (float x = x0; x < x1; x += w) World(name, x + px, y + py, false, tint);
    }
  }

  // Draws a canvas sprite with its top-left at screen pixel (x, y), `scale` pixels per pixel.
  void Canvas(const std::string& name, int x, int y, int scale, std::uint32_t tint = 0xffffffffu) {
    const hs::SpriteImage* s = Find(name);
    if (s != nullptr) _image.Blit(*s, x, y, scale, false, tint);
  }

  // A nine-slice sprite stretched to w x h screen pixels, corners at `scale`.
  void Sliced(const std::string& name, int x, int y, int w, int h, int scale) {
    const hs::SpriteImage* s = Find(name);
    if (s == nullptr) return;
    const int l = s->border[0], b = s->border[1], r = s->border[2], t = s->border[3];
    for (int dy = 0; dy < h; ++dy) {
      for (int dx = 0; dx < w; ++dx) {
        const int sx = Map(dx, w, s->width, l, r, scale);
        const int sy = Map(dy, h, s->height, t, b, scale);
        _image.Blend(x + dx, y + dy, s->rgba[static_cast<std::size_t>(sy * s->width + sx)]);
      }
    }
  }

 private:
  static int Map(int d, int size, int spriteSize, int lo, int hi, int scale) {
    if (d < lo * scale) return d / scale;
    if (d >= size - hi * scale) return spriteSize - (size - d + scale - 1) / scale;
    const int inner = spriteSize - lo - hi;
    const int span = size - (lo + hi) * scale;
    return inner <= 0 ? lo : lo + (d - lo * scale) * inner / std::max(span, 1);
  }

  const hs::SpriteImage* Find(const std::string& name) const {
    return _library.Get(_library.Find(name));
  }

  const hs::SpriteLibrary& _library;
  Image& _image;
};

}  // namespace

Image SceneMockup(const hs::SpriteLibrary& library) {
  Image image(kWidth, kHeight);
  for (auto& p : image.rgba) p = 0x2b2447ffu;  // dusk sky behind everything
  Painter paint(library, image);

  // Water, both stretches; the far one is lit by the sunset.
  paint.WorldTiled("water_0", -10, -5, 10, 0);
  paint.WorldTiled("water_far_0", -10, 0, 10, 7);
  // Bridge from the far water onto the quay.
  paint.World("bridge", 0.0f, 2.3f);
  // The quay: curved ends, tiled middle. Pivots sit at the deck's bottom-left / bottom-right.
  paint.World("quay_left", -7.7f, -0.5f);
  for (float x = -5.7f; x < 5.7f; x += 2.0f) paint.World("quay_middle", x, -0.5f);
  paint.World("quay_right", 7.7f, -0.5f);
  // Props.
  paint.World("lamp_glow", -4.5f, 4.1f);
  paint.World("lamp_glow", 4.5f, 4.1f);
  paint.World("lamp_post", -4.5f, 2.2f);
  paint.World("lamp_post", 4.5f, 2.2f);
  paint.World("crate", -6.4f, 1.9f);
  paint.World("barrel", -5.6f, 2.0f);
  paint.World("bollard", -2.5f, -0.3f);
  paint.World("bollard", 2.5f, -0.3f);
  paint.World("catapult_0", 6.0f, 1.0f);
  // Boats and zombies.
  paint.World("boat", -4.5f, -2.6f);
  paint.World("boat", 5.0f, 4.4f, true);
  paint.World("shadow", -3.0f, 0.6f);
  paint.World("zombie_walk_1", -3.0f, 0.6f);
  paint.World("shadow", 3.2f, 1.4f);
  paint.World("zombie_attack_1", 3.2f, 1.4f, true);
  paint.World("zombie_walk_0", 0.0f, 3.6f);
  paint.World("zombie_walk_2", 6.2f, -1.6f, true);
  paint.World("splash_1", 6.2f, -1.6f);
  paint.World("zombie_death_3", -1.0f, -0.1f);
  paint.World("coin_0", 1.2f, 0.2f);
  paint.World("coin_2", -5.0f, 0.9f);
  // The player, with tinted hair, and a bullet in flight.
  paint.World("shadow", 1.8f, 1.1f);
  paint.World("player_right_attack_1", 1.8f, 1.1f);
  paint.World("player_hair_right_attack_1", 1.8f, 1.1f, false, 0xe0603cffu);
  paint.World("shadow", -1.5f, 1.6f);
  paint.World("player_front_1", -1.5f, 1.6f);
  paint.World("player_hair_front_1", -1.5f, 1.6f, false, 0x6a8ff0ffu);
  paint.World("bullet", 4.3f, 1.6f);

  // The canvas: health ring and coins top left, joystick bottom left, buttons bottom right.
  paint.Canvas("health_ring_back", 16, 12, 3);
  paint.Canvas("health_ring_fill", 16, 12, 3);
  paint.Canvas("icon_coin", 130, 24, 3);
  paint.Sliced("panel", 330, 12, 300, 60, 3);
  paint.Canvas("icon_star", 350, 24, 2);
  paint.Canvas("icon_pause", 896, 12, 3);
  paint.Canvas("joystick_base", 40, 472, 3);
  paint.Canvas("joystick_knob", 88, 520, 3);
  paint.Canvas("button_catapult", 640, 520, 3);
  paint.Canvas("button_fire", 750, 440, 3);
  paint.Canvas("button_attack", 840, 520, 3);
  return image;
}

}  // namespace hs_tools
