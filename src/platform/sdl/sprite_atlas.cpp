#include "platform/sdl/sprite_atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <numeric>

namespace hs {
namespace {

constexpr int kPad = 1;          // extruded border around every sprite
constexpr int kWhite = 4;        // side of the white patch, pixels
constexpr int kMaxPageSide = 2048;

// Copies `image` into `pixels` (page-sized, 0xRRGGBBAA) with its top-left pixel at (x, y),
// repeating the edge pixels into a kPad-wide frame around it.
void Blit(const SpriteImage& image, std::vector<std::uint32_t>& pixels, int pageSide, int x,
          int y) {
  // Starts one pixel before the image and ends one after it, while clamping keeps the source
  // inside. For a width of 2, columns -1, 0, 1, 2 read source columns 0, 0, 1, 1. The caller must
  // leave kPad free on all sides, or the writes leave the cell.
  for (int row = -kPad; row < image.height + kPad; ++row) {
    const int srcRow = std::clamp(row, 0, image.height - 1);
    for (int col = -kPad; col < image.width + kPad; ++col) {
      const int srcCol = std::clamp(col, 0, image.width - 1);
      pixels[static_cast<std::size_t>((y + row) * pageSide + (x + col))] =
          image.rgba[static_cast<std::size_t>(srcRow * image.width + srcCol)];
    }
  }
}

// Guards Blit, which indexes the pixels by width and height without further checks.
bool Usable(const SpriteImage* image) {
  return image && image->width > 0 && image->height > 0 &&
         image->rgba.size() == static_cast<std::size_t>(image->width) *
                                   static_cast<std::size_t>(image->height);
}

}  // namespace

SpriteAtlas::~SpriteAtlas() { Release(); }

void SpriteAtlas::Release() {
  for (SDL_Texture* t : _pages) SDL_DestroyTexture(t);
  _pages.clear();
  _entries.clear();
  _built = false;
}

const AtlasEntry& SpriteAtlas::Entry(SpriteId id) const {
  // Static so that the returned reference stays valid for unknown ids.
  static const AtlasEntry kNone;
  if (id < 0 || static_cast<std::size_t>(id) >= _entries.size()) return kNone;
  return _entries[static_cast<std::size_t>(id)];
}

SDL_Texture* SpriteAtlas::Page(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= _pages.size()) return nullptr;
  return _pages[static_cast<std::size_t>(page)];
}

bool SpriteAtlas::Sync(SDL_Renderer* renderer, const SpriteLibrary& library) {
  // The renderer is not part of this test, so moving to another one needs a Release first.
  if (_built && library.Revision() == _revision) return true;
  Release();
  _revision = library.Revision();
  _built = true;
  ++_builds;
  return Build(renderer, library);
}

bool SpriteAtlas::Build(SDL_Renderer* renderer, const SpriteLibrary& library) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int side = kMaxPageSide;
  if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
  if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);

  // Tallest first onto shelves; the white patch goes first on page 0.
  std::vector<SpriteId> order(static_cast<std::size_t>(library.Count()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](SpriteId a, SpriteId b) {
    return library.Get(a)->height > library.Get(b)->height;
  });
  _entries.assign(static_cast<std::size_t>(library.Count()), AtlasEntry{});

  std::vector<Placement> placements;
  int page = 0, shelfX = kWhite + 2 * kPad, shelfY = 0, shelfHeight = kWhite + 2 * kPad;
  for (const SpriteId id : order) {
    const SpriteImage* image = library.Get(id);
    if (!Usable(image)) continue;
    const int w = image->width + 2 * kPad;
    const int h = image->height + 2 * kPad;
    if (w > side || h > side) {
      SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Sprite '%s' (%dx%d) is larger than an atlas page",
                   image->name.c_str(), image->width, image->height);
      continue;
    }
    if (shelfX + w > side) {  // next shelf
      shelfX = 0;
      shelfY += shelfHeight;
      shelfHeight = 0;
    }
    if (shelfY + h > side) {  // next page
      ++page;
      shelfX = 0;
      shelfY = 0;
      shelfHeight = 0;
    }
    placements.push_back({.id = id, .x = shelfX, .y = shelfY, .page = page});
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
  }

  const int pageCount = page + 1;
  std::vector<std::uint32_t> pixels;
  for (int p = 0; p < pageCount; ++p) {
    // A page is only as tall as its shelves, so a small library costs a small texture, rounded
    // up to a power of two: then every texture coordinate (a pixel edge over the page size) is
    // exact in a float, and a renderer that turns coordinates back into pixel rows finds the
    // right rows (a third of a row off, truncated, would show the row above a sprite).
    int height = p == 0 ? kWhite + 2 * kPad : 1;
    for (const Placement& pl : placements) {
      if (pl.page == p) height = std::max(height, pl.y + library.Get(pl.id)->height + 2 * kPad);
    }
    height = std::min(side, static_cast<int>(std::bit_ceil(static_cast<unsigned>(height))));
    pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(height), 0u);
    if (p == 0) {
      for (int y = 0; y < kWhite + 2 * kPad; ++y) {
        for (int x = 0; x < kWhite + 2 * kPad; ++x) {
          pixels[static_cast<std::size_t>(y * side + x)] = 0xFFFFFFFFu;
        }
      }
    }
    for (const Placement& pl : placements) {
      if (pl.page != p) continue;
      const SpriteImage& image = *library.Get(pl.id);
      Blit(image, pixels, side, pl.x + kPad, pl.y + kPad);
      const float sw = static_cast<float>(side);
      const float sh = static_cast<float>(height);
      _entries[static_cast<std::size_t>(pl.id)] = {
          .page = p,
          .u0 = static_cast<float>(pl.x + kPad) / sw,
          .v0 = static_cast<float>(pl.y + kPad) / sh,
          .u1 = static_cast<float>(pl.x + kPad + image.width) / sw,
          .v1 = static_cast<float>(pl.y + kPad + image.height) / sh,
          .width = image.width,
          .height = image.height,
          .x = pl.x + kPad,
          .y = pl.y + kPad};
    }
    // 0xRRGGBBAA in a native 32-bit word is SDL's packed RGBA8888.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, side, height);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
    _pages.push_back(texture);
    if (p == 0) {
      _whiteU = static_cast<float>(kPad + kWhite / 2) / static_cast<float>(side);
      _whiteV = static_cast<float>(kPad + kWhite / 2) / static_cast<float>(height);
    }
  }
  return true;
}

}  // namespace hs
