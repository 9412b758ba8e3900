#pragma once
// The sprite library uploaded into a few large textures ("pages"). Every sprite is copied once
// with a one-pixel border that repeats its edge pixels, so nearest sampling at a sprite's edge
// never picks up a neighbour and tiled sprites meet seamlessly. Page 0 also holds a small white
// patch that solid quads sample, so everything on a page draws in one batch.
//
// Rebuilt only when the library's Revision changes; between rebuilds no texture is created.

#include <cstdint>
#include <vector>

#include "host/services/sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace hs {

struct AtlasEntry {
  int page = -1;  // -1: not in the atlas (empty or too large)
  // Texture coordinates (0..1) of the sprite's pixels; v0 is the top row.
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
  int width = 0;  // pixels
  int height = 0;
  int x = 0;  // the sprite's top-left pixel on its page
  int y = 0;
};

class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;
  ~SpriteAtlas();

  // Rebuilds the pages when the library changed since the last call (or on the first call).
  // Returns false when a page texture could not be created (SDL_GetError tells why).
  bool Sync(SDL_Renderer* renderer, const SpriteLibrary& library);
  void Release();

  // Null entry fields (page -1) for unknown ids.
  const AtlasEntry& Entry(SpriteId id) const;
  SDL_Texture* Page(int page) const;
  // The white patch's texture coordinates on page 0.
  float WhiteU() const { return _whiteU; }
  float WhiteV() const { return _whiteV; }
  int BuildCount() const { return _builds; }

 private:
  struct Placement {
    SpriteId id = kNoSprite;
    int x = 0, y = 0;  // top-left of the padded cell
    int page = 0;
  };

  bool Build(SDL_Renderer* renderer, const SpriteLibrary& library);

  std::vector<AtlasEntry> _entries;
  std::vector<SDL_Texture*> _pages;
  std::uint32_t _revision = 0;
  bool _built = false;
  float _whiteU = 0.0f;
  float _whiteV = 0.0f;
  int _builds = 0;
};

}  // namespace hs
