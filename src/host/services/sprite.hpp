#pragma once
// Decoded sprite images (RGBA8, row 0 at the top) and the library that holds them for the
// whole process. The renderer uploads them once into atlas textures; draw items refer to a
// sprite by its SpriteId.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/vector.hpp"

namespace hs {

using SpriteId = std::int32_t;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteImage {
  std::string name;
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::vector<std::uint32_t> rgba;  // width*height pixels, 0xRRGGBBAA, row 0 at the top
  float pixelsPerUnit = 16.0f;      // world units: size in units = pixels / pixelsPerUnit
  Vector2 pivot{0.5f, 0.5f};        // 0..1 from the bottom left
  // Nine-slice borders in pixels (left, bottom, right, top); all 0 means a plain sprite.
  int border[4] = {0, 0, 0, 0};
};

class SpriteLibrary {
 public:
  // Adds or replaces (by name) an image; returns its id. Ids stay valid for the process.
  SpriteId Add(SpriteImage image);
  // kNoSprite when no sprite has that name.
  SpriteId Find(std::string_view name) const;
  const SpriteImage* Get(SpriteId id) const;
  int Count() const { return static_cast<int>(_images.size()); }
  // Bumped on every Add, so a renderer knows when to rebuild its atlas.
  std::uint32_t Revision() const { return _revision; }

  static SpriteLibrary& Shared();

 private:
  std::vector<SpriteImage> _images;
  std::uint32_t _revision = 0;
};

}  // namespace hs
