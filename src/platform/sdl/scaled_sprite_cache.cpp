/*
 * Keeps sprites already scaled and flipped in render-target pages, found through a fixed hash
 * table. Find builds a key and returns the stored image on a hit; on a miss Place reserves a
 * rectangle and Draw renders the sprite into it. Entries are never removed singly: running out of
 * slots or pages empties the whole cache, while the page textures stay for reuse.
 */
#include "platform/sdl/scaled_sprite_cache.hpp"

#include <SDL.h>

namespace hs {
namespace {

constexpr std::size_t kSlots = 4096;  // a power of two
// 3072 of 4096 slots; the empty quarter keeps probes short and lets every search end.
constexpr int kMaxImages = static_cast<int>(kSlots) * 3 / 4;
constexpr int kMaxSide = (1 << 12) - 1;  // what a key holds of a width or height

}  // namespace

ScaledSpriteCache::ScaledSpriteCache() : _slots(kSlots) {}

ScaledSpriteCache::~ScaledSpriteCache() { Release(); }

// Destroying an SDL renderer frees its textures as well, so this must run while the renderer still
// exists.
void ScaledSpriteCache::Release() {
  for (SDL_Texture* page : _pages) SDL_DestroyTexture(page);
  _pages.clear();
  Clear();
}

void ScaledSpriteCache::Clear() {
  for (Slot& slot : _slots) slot = Slot{};
  _count = 0;
  _page = 0;
  _shelfX = _shelfY = _shelfHeight = 0;
}

// Bits 0 and 1 hold the flips, 2 to 13 the height, 14 to 25 the width, and the sprite sits above.
// Adding 1 to the sprite keeps a key from being 0, the empty mark: sprite 0 at 100x50 unflipped
// gives 67108864 + 1638400 + 200 = 68747464.
std::uint64_t ScaledSpriteCache::Key(int sprite, int width, int height, bool flipX, bool flipY) {
  return (static_cast<std::uint64_t>(sprite) + 1) << 26 |
         static_cast<std::uint64_t>(width) << 14 | static_cast<std::uint64_t>(height) << 2 |
         (flipX ? 2u : 0u) | (flipY ? 1u : 0u);
}

ScaledSpriteCache::Slot* ScaledSpriteCache::Lookup(std::uint64_t key) {
  // The shift leaves the product's top 12 bits, a start slot from 0 to 4095; collisions step to
  // the next slot and wrap at the end.
  std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 52) & (kSlots - 1);
  while (_slots[i].key != 0 && _slots[i].key != key) i = (i + 1) & (kSlots - 1);
  return &_slots[i];
}

ScaledSpriteCache::Image ScaledSpriteCache::Find(SDL_Renderer* renderer, const Source& source,
                                                 int width, int height, bool flipX, bool flipY) {
  // A side over kMaxSide would spill into the neighbouring key field, and one over kPageSide could
  // never be placed.
  if (_noTargets || source.page == nullptr || source.sprite < 0 || width <= 0 || height <= 0 ||
      width > kPageSide || height > kPageSide || width > kMaxSide || height > kMaxSide) {
    return {};
  }
  const std::uint64_t key = Key(source.sprite, width, height, flipX, flipY);
  Slot* slot = Lookup(key);
  if (slot->key == key) return slot->image;
  if (_count >= kMaxImages) {
    ++_refills;
    Clear();
    slot = Lookup(key);
  }
  Image image;
  if (!Place(renderer, width, height, image) || !Draw(renderer, source, flipX, flipY, image)) {
    return {};
  }
  slot->key = key;
  slot->image = image;
  ++_count;
  return image;
}

// A free width x height rect: on the current shelf, a new shelf, a new page, or, with every page
// full, the first page of an emptied cache.
bool ScaledSpriteCache::Place(SDL_Renderer* renderer, int width, int height, Image& image) {
  // With _shelfX at 1000, a width of 100 would reach 1100, past 1024, so a new shelf starts below
  // the tallest image of this one.
  if (_shelfX + width > kPageSide) {
    _shelfX = 0;
    _shelfY += _shelfHeight;
    _shelfHeight = 0;
  }
  if (_shelfY + height > kPageSide) {
    ++_page;
    _shelfX = _shelfY = _shelfHeight = 0;
    if (_page >= kMaxPages) {
      ++_refills;
      // Sets _page back to 0, so old pages are drawn over rather than created again.
      Clear();
    }
  }
  while (static_cast<int>(_pages.size()) <= _page) {
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, kPageSide, kPageSide);
    if (page == nullptr) {
      _noTargets = true;
      return false;
    }
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeNearest);
    _pages.push_back(page);
  }
  image = {.page = _pages[static_cast<std::size_t>(_page)], .x = _shelfX, .y = _shelfY,
           .width = width, .height = height};
  _shelfX += width;
  if (height > _shelfHeight) _shelfHeight = height;
  return true;
}

// Scales the sprite into its place unblended, so its alpha is kept as it is.
bool ScaledSpriteCache::Draw(SDL_Renderer* renderer, const Source& source, bool flipX,
                             bool flipY, const Image& image) {
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, image.page) != 0) {
    _noTargets = true;
    return false;
  }
  // The atlas page as it is, whatever tint the last draw from it left (SDL's geometry path
  // leaves the page modulated by the last quad's colour).
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source.page, &blend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source.page, &r, &g, &b);
  SDL_GetTextureAlphaMod(source.page, &a);
  // Without blending, the copy replaces whatever an earlier image left in this rectangle,
  // transparent pixels included.
  SDL_SetTextureBlendMode(source.page, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source.page, 255, 255, 255);
  SDL_SetTextureAlphaMod(source.page, 255);
  const SDL_Rect src{source.x, source.y, source.width, source.height};
  const SDL_Rect dst{image.x, image.y, image.width, image.height};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  const int drawn = flip == 0 ? SDL_RenderCopy(renderer, source.page, &src, &dst)
                              : SDL_RenderCopyEx(renderer, source.page, &src, &dst, 0.0, nullptr,
                                                 static_cast<SDL_RendererFlip>(flip));
  // The state and the target are put back even when the copy failed, as the caller goes on drawing
  // with both.
  SDL_SetTextureBlendMode(source.page, blend);
  SDL_SetTextureColorMod(source.page, r, g, b);
  SDL_SetTextureAlphaMod(source.page, a);
  SDL_SetRenderTarget(renderer, target);
  return drawn == 0;
}

}  // namespace hs
