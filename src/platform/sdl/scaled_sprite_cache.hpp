#pragma once
// Sprites scaled once to the size they are drawn at, for SDL's software renderer. A scaled,
// blended copy costs that renderer about four times a 1:1 blended copy (3 to 5 ns a pixel
// against 0.8 on the development machine), and the game draws pixel art scaled up about 3.6
// times, so the renderer draws an axis-aligned sprite by copying its scaled image from here 1:1.
//
// An image is made on its first use with SDL's own nearest scaling (and its flips), which
// samples exactly as a direct scaled copy does, so the pixels on screen are the same. Images live
// in target-texture pages (RGBA8888, like the atlas) kept between frames, keyed by (sprite,
// size, flips); a sprite drawn at two sizes (a position's rounding gives one pixel more or
// less) has two images. When the pages are full everything is dropped and made again as
// needed (a new view scale pushes the old images out that way). Clear() after an atlas rebuild.
//
// Memory: pages are made on demand, at most kMaxPages; the key table is sized once, so a warm
// frame allocates nothing.

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace hs {

class ScaledSpriteCache {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr int kMaxPages = 4;

  struct Image {
    SDL_Texture* page = nullptr;  // null: no image (too large, or no target textures)
    int x = 0, y = 0, width = 0, height = 0;  // on the page
  };
  // Where a sprite lies on an atlas page.
  struct Source {
    SDL_Texture* page = nullptr;
    int sprite = 0;  // names the image with the sizes and flips
    int x = 0, y = 0, width = 0, height = 0;
  };

  ScaledSpriteCache();
  ~ScaledSpriteCache();
  ScaledSpriteCache(const ScaledSpriteCache&) = delete;
  ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

  // The image of `source` at width x height pixels, flipped as asked, made now if it is new:
  // that draws into a page, so the renderer's queued drawing must be flushed first, and its
  // render target comes back as it was but its clip rect does not (set it again).
  Image Find(SDL_Renderer* renderer, const Source& source, int width, int height, bool flipX,
             bool flipY);
  // Drops every image (the atlas they came from was rebuilt).
  void Clear();
  // Pages emptied because they were full, since the start.
  int Refills() const { return _refills; }
  int ImageCount() const { return _count; }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: empty
    Image image;
  };

  static std::uint64_t Key(int sprite, int width, int height, bool flipX, bool flipY);
  Slot* Lookup(std::uint64_t key);
  bool Place(SDL_Renderer* renderer, int width, int height, Image& image);
  bool Draw(SDL_Renderer* renderer, const Source& source, bool flipX, bool flipY,
            const Image& image);
  void Release();

  std::vector<Slot> _slots;  // open addressing, a power of two
  std::vector<SDL_Texture*> _pages;
  int _page = 0;  // the page being filled, shelf by shelf
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  int _count = 0;
  int _refills = 0;
  bool _noTargets = false;  // the renderer cannot draw into textures: never try again
};

}  // namespace hs
