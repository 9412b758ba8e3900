/*
 * Turns a frame's draw list into SDL calls: the world items in sorted order, then the canvas items
 * in list order. An image becomes a Patch (a corner, two edge vectors and the matching texture
 * edges, y up), which DrawImage cuts into slices, tiles or a fill shape and EmitPolygon appends,
 * flipped to y down, to a triangle batch. The batch belongs to the texture and clip in force, so
 * UseTexture, SetClip, DrawLabel and CopySprite call Flush first. On the software renderer, a
 * cached backdrop and plain copies of scaled sprites can take the place of triangles.
 */
#include "platform/sdl/draw_list_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/sdl_text.hpp"

namespace hs {
namespace {

constexpr float kPi = 3.14159265358979f;
// Bounds the work for a tiny sprite tiled over a huge area; whatever lies beyond the last
// permitted tile stays undrawn.
constexpr int kMaxTilesPerAxis = 1024;

// Out-of-range values are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Red goes in the top byte and alpha in the lowest: (1, 0.5, 0, 1) becomes 0xFF8000FF. Unpack
// relies on the same order.
std::uint32_t Pack(Color c) {
  return (static_cast<std::uint32_t>(Channel(c.r)) << 24) |
         (static_cast<std::uint32_t>(Channel(c.g)) << 16) |
         (static_cast<std::uint32_t>(Channel(c.b)) << 8) | Channel(c.a);
}

SDL_Color Unpack(std::uint32_t c) {
  return {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
          static_cast<Uint8>(c)};
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

// Both arguments are kept by pointer and must outlive this object. If the renderer's info cannot
// be read, it counts as not software, which leaves the shortcuts off.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SdlText& text)
    : _renderer(renderer), _text(&text) {
  SDL_RendererInfo info{};
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::Draw(const DrawList& list, const SpriteLibrary& library) {
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  _library = &library;
  if (!_atlas.Sync(_renderer, library)) {
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Sprite atlas failed: %s", SDL_GetError());
  }
  // Scaled images are made from atlas pages and positions, which a rebuild may change, so they are
  // dropped with the old build.
  if (_atlas.BuildCount() != _atlasBuilds) {
    _scaled.Clear();
    _atlasBuilds = _atlas.BuildCount();
  }
  _shortcuts = _software && _shortcutsAllowed;
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clip = kNoClip;
  _clipOn = false;

  const Vector2 output{static_cast<float>(_width), static_cast<float>(_height)};
  _ppu = list.camera.PixelsPerUnit(output.y);
  _camX = list.camera.center.x;
  _camY = list.camera.center.y;

  // Sort by layer, then order, then submission: one 64-bit key per item, no allocation.
  const auto worldItems = list.WorldItems();
  _sortKeys.clear();
  for (std::size_t i = 0; i < worldItems.size(); ++i) {
    const WorldItem& item = worldItems[i];
    // Adding 32768 turns signed order into unsigned order: layer -1 gives 0x7FFF and sorts before
    // layer 0 at 0x8000. Layer 0, order 0, item 5 gives 0x8000800000000005. The index makes keys
    // unique, so an unstable sort still keeps submission order, and DrawWorldItems reads it back
    // from the low 32 bits.
    _sortKeys.push_back(
        (static_cast<std::uint64_t>(static_cast<std::uint16_t>(item.sortingLayer + 32768)) << 48) |
        (static_cast<std::uint64_t>(static_cast<std::uint16_t>(item.orderInLayer + 32768)) << 32) |
        static_cast<std::uint64_t>(i));
  }
  std::sort(_sortKeys.begin(), _sortKeys.end());
  // A copied backdrop covers the whole output, background colour included, so clearing is needed
  // only when it supplied nothing; clearing after it would wipe it out.
  const std::size_t first = _shortcuts ? DrawBackdrop(list) : 0;
  if (first == 0) Clear(list);
  DrawWorldItems(list, first, _sortKeys.size());

  for (const CanvasItem& item : list.CanvasItems()) {
    SetClip(item.clip, list);
    if (_clipEmpty) continue;
    if (item.kind == CanvasItemKind::Image) {
      DrawCanvasImage(list.Images()[item.index]);
    } else {
      const TextLabel& label = list.Texts()[item.index];
      DrawLabel(list, label, label.rect, 1.0f);
    }
  }
  // The last batch has to be drawn before its clip is taken away.
  Flush();
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clip = kNoClip;
  _clipOn = false;
}

void DrawListRenderer::Clear(const DrawList& list) {
  // Going through Pack rounds the colour just as the backdrop's view does, so two clear colours
  // that compare equal there also look the same.
  const SDL_Color clear = Unpack(Pack(list.clearColor));
  SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(_renderer);
}

// Draws positions from up to but not including to of _sortKeys, which must already be sorted.
// DrawBackdrop uses it for the leading items and Draw for the rest, so both take the same path.
void DrawListRenderer::DrawWorldItems(const DrawList& list, std::size_t from, std::size_t to) {
  const Vector2 output{static_cast<float>(_width), static_cast<float>(_height)};
  const auto worldItems = list.WorldItems();
  for (std::size_t k = from; k < to; ++k) {
    const WorldItem& item = worldItems[static_cast<std::size_t>(_sortKeys[k] & 0xFFFFFFFFu)];
    SetClip(item.clip, list);
    if (_clipEmpty) continue;
    if (item.kind == WorldItemKind::Sprite) {
      DrawWorldSprite(list.Sprites()[item.index]);
      continue;
    }
    const TextLabel& label = list.WorldTexts()[item.index];
    const WorldTextStyle& style = list.WorldTextStyles()[item.index];
    // The label's run sizes are multiplied by this scale: at 32 output pixels per unit and 1/16
    // unit per text pixel, text is drawn at twice its size.
    DrawLabel(list, label, list.camera.WorldToScreen(label.rect, output),
              _ppu * style.unitsPerPixel);
  }
}

// Returns how many leading items are already on the output. If the texture cannot be made or drawn
// into, Holds stays false and 0 sends the whole pass down the usual path.
std::size_t DrawListRenderer::DrawBackdrop(const DrawList& list) {
  const BackdropCache::View view{.camera = list.camera, .width = _width, .height = _height,
                                 .clearColor = Pack(list.clearColor),
                                 .atlasBuild = _atlas.BuildCount()};
  const std::size_t count = _backdrop.Plan(view, list, _sortKeys);
  if (count == 0) return 0;
  if (!_backdrop.Holds(count) && _backdrop.BeginRedraw(_renderer, count)) {
    // SDL keeps the clip separately for the window and a texture target, so it has to be set again
    // after the switch.
    ApplyClipRect();
    Clear(list);
    DrawWorldItems(list, 0, count);
    // The batch must go out while the texture is still the target, or the last items would land in
    // the window instead.
    Flush();
    _backdrop.EndRedraw(_renderer);
  }
  if (!_backdrop.Holds(count)) return 0;
  // A clip left over from the items just drawn would cut the copy. It is put back afterwards
  // because SetClip skips the SDL call when the next item has the same clip index.
  SDL_RenderSetClipRect(_renderer, nullptr);
  _backdrop.Copy(_renderer);
  ApplyClipRect();
  return count;
}

void DrawListRenderer::DrawWorldSprite(const WorldSprite& sprite) {
  const SpriteImage* info = _library ? _library->Get(sprite.sprite) : nullptr;
  const Vector2 pivot = info ? info->pivot : Vector2{0.5f, 0.5f};
  const float r = sprite.rotation * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  // The edge vectors are the sprite's width and height turned counter-clockwise, in output pixels
  // with y up. A 2 by 1 unit sprite at 32 pixels per unit and 90 degrees has u near (0, 64) and v
  // near (-32, 0).
  float ux = c * sprite.size.x * _ppu, uy = s * sprite.size.x * _ppu;
  float vx = -s * sprite.size.y * _ppu, vy = c * sprite.size.y * _ppu;
  // Reversing an edge mirrors the image. As the corner below is worked out from the reversed edge,
  // the mirroring is about the pivot, which stays in place.
  if (sprite.flipX) { ux = -ux; uy = -uy; }
  if (sprite.flipY) { vx = -vx; vy = -vy; }
  // The camera's centre maps to the middle of the output: x = 3 seen from camera x = 1 at 32
  // pixels per unit on a 640 wide output gives 2 * 32 + 320 = 384.
  const float px = (sprite.position.x - _camX) * _ppu + static_cast<float>(_width) * 0.5f;
  const float py = (sprite.position.y - _camY) * _ppu + static_cast<float>(_height) * 0.5f;
  Patch patch{};
  patch.ox = px - ux * pivot.x - vx * pivot.y;
  patch.oy = py - uy * pivot.x - vy * pivot.y;
  patch.ux = ux; patch.uy = uy; patch.vx = vx; patch.vy = vy;

  // Cull quads wholly outside the output.
  const float xs[4] = {patch.ox, patch.ox + ux, patch.ox + vx, patch.ox + ux + vx};
  const float ys[4] = {patch.oy, patch.oy + uy, patch.oy + vy, patch.oy + uy + vy};
  // This tests the bounding box of the four corners, so a turned quad just off a corner may still
  // pass. The y axis need not be flipped first, since the range from 0 to the height is the same
  // either way up.
  if (*std::max_element(xs, xs + 4) < 0.0f || *std::min_element(xs, xs + 4) > static_cast<float>(_width) ||
      *std::max_element(ys, ys + 4) < 0.0f || *std::min_element(ys, ys + 4) > static_cast<float>(_height)) {
    return;
  }
  const float spritePpu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit
                          : info                      ? info->pixelsPerUnit
                                                      : 16.0f;
  // The last argument is output pixels per sprite pixel, 2 for a 16 pixels-per-unit sprite at 32.
  // It sizes the borders of sliced images and the tiles of tiled ones.
  DrawImage(sprite.sprite, patch, Pack(sprite.tint), sprite.mode, sprite.fill, _ppu / spritePpu);
}

void DrawListRenderer::DrawCanvasImage(const CanvasImage& image) {
  DrawRect rect = image.rect;
  const SpriteImage* info = _library ? _library->Get(image.sprite) : nullptr;
  if (image.preserveAspect && image.mode == ImageMode::Simple && info && info->height > 0 &&
      rect.height > 0.0f) {
    // The sprite is fitted inside the rect and centred: a square sprite in a 200 by 100 rect gets
    // width 100 and moves 50 to the right.
    const float spriteAspect = static_cast<float>(info->width) / static_cast<float>(info->height);
    if (rect.width / rect.height > spriteAspect) {
      const float w = rect.height * spriteAspect;
      rect.x += (rect.width - w) * 0.5f;
      rect.width = w;
    } else {
      const float h = rect.width / spriteAspect;
      rect.y += (rect.height - h) * 0.5f;
      rect.height = h;
    }
  }
  const float r = image.rotation * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  const float ux = c * rect.width, uy = s * rect.width;
  const float vx = -s * rect.height, vy = c * rect.height;
  // The pivot is taken from the full rect, not the fitted one, so preserving the aspect does not
  // move the point the image turns about.
  const float px = image.rect.x + image.pivot.x * image.rect.width;
  const float py = image.rect.y + image.pivot.y * image.rect.height;
  // The pivot stays put; the (possibly aspect-fitted) rect turns about it.
  const float lx = rect.x - px, ly = rect.y - py;
  Patch patch{};
  // The corner's offset from the pivot is rotated: at 90 degrees, (-50, -20) becomes (20, -50).
  patch.ox = px + c * lx - s * ly;
  patch.oy = py + s * lx + c * ly;
  patch.ux = ux; patch.uy = uy; patch.vx = vx; patch.vy = vy;
  DrawImage(image.sprite, patch, Pack(image.color), image.mode, image.fill, image.pixelScale);
}

void DrawListRenderer::DrawImage(SpriteId sprite, const Patch& base, std::uint32_t color,
                                 ImageMode mode, const Fill& fill, float pixelScale) {
  Patch patch = base;
  if (sprite == kNoSprite) {
    // Without a sprite the shape is a plain colour: zero texture edges make the vertices sample
    // one white texel, which the vertex colour tints. The mode has no effect here, but the fill
    // does.
    UseTexture(_atlas.Page(0));
    patch.tu = _atlas.WhiteU();
    patch.tv = _atlas.WhiteV();
    patch.tuu = patch.tuv = patch.tvu = patch.tvv = 0.0f;
    EmitFilled(patch, fill, color);
    return;
  }
  const AtlasEntry& entry = _atlas.Entry(sprite);
  if (entry.page < 0) return;
  UseTexture(_atlas.Page(entry.page));
  // Bottom-left of the sprite at t = 0: texture rows run downwards.
  patch.tu = entry.u0;
  patch.tv = entry.v1;
  patch.tuu = entry.u1 - entry.u0;
  patch.tuv = 0.0f;
  patch.tvu = 0.0f;
  patch.tvv = entry.v0 - entry.v1;

  const SpriteImage* info = _library ? _library->Get(sprite) : nullptr;
  // The length of an edge vector is the drawn size whatever the rotation or flip, so slicing and
  // tiling can work in shares from 0 to 1 along the edges.
  const float width = Length(patch.ux, patch.uy);
  const float height = Length(patch.vx, patch.vy);
  // Sliced and tiled images that lack sprite data, size or scale are drawn as one stretched quad,
  // because the divisions below need positive values. The fill is applied only on this path;
  // slices and tiles ignore it.
  if (mode == ImageMode::Simple || !info || width <= 0.0f || height <= 0.0f || pixelScale <= 0.0f) {
    const bool whole = fill.method == FillMethod::None || fill.amount >= 1.0f;
    if (mode == ImageMode::Simple && whole && CopySprite(sprite, entry, patch, color)) return;
    EmitFilled(patch, fill, color);
    return;
  }

  // Sub-patch: positions over [s0,s1]x[t0,t1] of `patch`, texture over [a0,a1]x[b0,b1]; a
  // whole tile may go through the copy path.
  auto sub = [&](float s0, float s1, float t0, float t1, float a0, float a1, float b0, float b1,
                 bool wholeTile = false) {
    Patch p{};
    p.ox = patch.ox + s0 * patch.ux + t0 * patch.vx;
    p.oy = patch.oy + s0 * patch.uy + t0 * patch.vy;
    p.ux = (s1 - s0) * patch.ux; p.uy = (s1 - s0) * patch.uy;
    p.vx = (t1 - t0) * patch.vx; p.vy = (t1 - t0) * patch.vy;
    p.tu = patch.tu + a0 * patch.tuu;
    p.tv = patch.tv + b0 * patch.tvv;
    p.tuu = (a1 - a0) * patch.tuu; p.tuv = 0.0f;
    p.tvu = 0.0f; p.tvv = (b1 - b0) * patch.tvv;
    // CopySprite draws the sprite's full atlas rectangle whatever texture range the patch carries,
    // so a slice or a cut tile must not reach it.
    if (wholeTile && CopySprite(sprite, entry, p, color)) return;
    static constexpr Vertex2 kQuad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EmitPolygon(p, kQuad, 4, color);
  };

  if (mode == ImageMode::Sliced) {
    const float iw = static_cast<float>(info->width), ih = static_cast<float>(info->height);
    // Border shares of the drawn size, shrunk together when the size is below the corners.
    float l = static_cast<float>(info->border[0]) * pixelScale / width;
    float r = static_cast<float>(info->border[2]) * pixelScale / width;
    float b = static_cast<float>(info->border[1]) * pixelScale / height;
    float t = static_cast<float>(info->border[3]) * pixelScale / height;
    // Borders of 12 pixels at scale 2 on a 32 pixel width give shares of 0.75 each; both are
    // multiplied by 2/3 and meet at 0.5, leaving no middle.
    if (l + r > 1.0f) { const float k = 1.0f / (l + r); l *= k; r *= k; }
    if (b + t > 1.0f) { const float k = 1.0f / (b + t); b *= k; t *= k; }
    const float ss[4] = {0.0f, l, 1.0f - r, 1.0f};
    const float ts[4] = {0.0f, b, 1.0f - t, 1.0f};
    // The texture cuts use the unshrunk borders, so a corner squeezed above still shows its whole
    // artwork.
    const float as[4] = {0.0f, static_cast<float>(info->border[0]) / iw,
                         1.0f - static_cast<float>(info->border[2]) / iw, 1.0f};
    const float bs[4] = {0.0f, static_cast<float>(info->border[1]) / ih,
                         1.0f - static_cast<float>(info->border[3]) / ih, 1.0f};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        // Skips strips without extent, such as a missing border or a middle that the corners have
        // used up.
        if (ss[i + 1] <= ss[i] || ts[j + 1] <= ts[j]) continue;
        sub(ss[i], ss[i + 1], ts[j], ts[j + 1], as[i], as[i + 1], bs[j], bs[j + 1]);
      }
    }
    return;
  }

  // Tiled from the bottom-left corner, the last row and column cut.
  const float fs = static_cast<float>(info->width) * pixelScale / width;
  const float ft = static_cast<float>(info->height) * pixelScale / height;
  // The small subtraction keeps a rounding error, such as 4.00001 for an exact fit of four, from
  // adding a sliver of a fifth tile.
  const int nx = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil(1.0f / fs - 1e-4f)));
  const int ny = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil(1.0f / ft - 1e-4f)));
  for (int j = 0; j < ny; ++j) {
    // Neighbouring tiles compute their shared edge from the same expression, so it lands on
    // the same pixel and no seam opens between them.
    const float t0 = static_cast<float>(j) * ft;
    const float t1 = std::min(1.0f, static_cast<float>(j + 1) * ft);
    for (int i = 0; i < nx; ++i) {
      const float s0 = static_cast<float>(i) * fs;
      const float s1 = std::min(1.0f, static_cast<float>(i + 1) * fs);
      // A whole tile spans exactly its sprite: (s1 - s0) / fs can round to just over 1, whose
      // texture rect would reach into the border row above it.
      const bool wholeX = static_cast<float>(i + 1) * fs <= 1.0f;
      const bool wholeY = static_cast<float>(j + 1) * ft <= 1.0f;
      sub(s0, s1, t0, t1, 0.0f, wholeX ? 1.0f : (s1 - s0) / fs, 0.0f,
          wholeY ? 1.0f : (t1 - t0) / ft, wholeX && wholeY);
    }
  }
}

// Returns true when the sprite is dealt with, which includes having nothing to show, and false
// when the caller must emit triangles instead.
bool DrawListRenderer::CopySprite(SpriteId sprite, const AtlasEntry& entry, const Patch& p,
                                  std::uint32_t color) {
  // A plain copy cannot turn the image, so the edges must lie exactly along the axes. A 180 degree
  // rotation fails this too, as its float sine is not quite 0.
  if (!_shortcuts || p.uy != 0.0f || p.vx != 0.0f) return false;
  const SDL_Color c = Unpack(color);
  if (c.a == 0) return true;  // draws nothing, as geometry would
  // The corners geometry would have, rounded to whole pixels (OrderAxisAlignedQuad), y down.
  const float h = static_cast<float>(_height);
  // Edges are rounded, not sizes, so neighbouring tiles meet: from 10.4 to 20.6 becomes 10 to 21,
  // a width of 11.
  const float xa = std::round(p.ox), xb = std::round(p.ox + p.ux);
  const float ya = std::round(h - p.oy), yb = std::round(h - (p.oy + p.vy));
  const SDL_Rect dst{static_cast<int>(std::min(xa, xb)), static_cast<int>(std::min(ya, yb)),
                     static_cast<int>(std::fabs(xb - xa)), static_cast<int>(std::fabs(yb - ya))};
  if (dst.w == 0 || dst.h == 0) return true;
  // Tested before the lookup, so tiles outside the output do not cause scaled images to be made.
  if (dst.x >= _width || dst.y >= _height || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return true;
  const int made = _scaled.ImageCount();
  const ScaledSpriteCache::Image image = _scaled.Find(
      _renderer,
      {.page = _atlas.Page(entry.page), .sprite = sprite, .x = entry.x, .y = entry.y,
       .width = entry.width, .height = entry.height},
      dst.w, dst.h, p.ux < 0.0f, p.vy < 0.0f);
  if (_scaled.ImageCount() != made) ApplyClipRect();  // making it changed the render target
  // With no scaled image to copy, the caller falls back to triangles.
  if (image.page == nullptr) return false;
  Flush();  // what was batched before lies beneath
  // Colour and alpha stay set on an SDL texture after a copy, so they are set anew before this
  // one.
  SDL_SetTextureColorMod(image.page, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(image.page, c.a);
  const SDL_Rect src{image.x, image.y, image.width, image.height};
  SDL_RenderCopy(_renderer, image.page, &src, &dst);
  return true;
}

// The polygons are given in shares of the patch that place both position and texture, so a partial
// fill cuts the image off and does not squeeze it.
void DrawListRenderer::EmitFilled(const Patch& patch, const Fill& fill, std::uint32_t color) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (fill.method == FillMethod::None || amount >= 1.0f) {
    static constexpr Vertex2 kQuad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EmitPolygon(patch, kQuad, 4, color);
    return;
  }
  if (amount <= 0.0f) return;
  if (fill.method == FillMethod::Horizontal) {
    // A quarter filled from the right spans 0.75 to 1; other origins start at the left edge.
    const float s0 = fill.origin == FillOrigin::Right ? 1.0f - amount : 0.0f;
    const Vertex2 q[4] = {{s0, 0}, {s0 + amount, 0}, {s0 + amount, 1}, {s0, 1}};
    EmitPolygon(patch, q, 4, color);
    return;
  }
  if (fill.method == FillMethod::Vertical) {
    const float t0 = fill.origin == FillOrigin::Top ? 1.0f - amount : 0.0f;
    const Vertex2 q[4] = {{0, t0}, {1, t0}, {1, t0 + amount}, {0, t0 + amount}};
    EmitPolygon(patch, q, 4, color);
    return;
  }
  // Radial360: a fan around the centre from the origin edge's midpoint, `amount` of a turn.
  float start = -0.5f * kPi;  // Bottom
  if (fill.origin == FillOrigin::Right) start = 0.0f;
  if (fill.origin == FillOrigin::Top) start = 0.5f * kPi;
  if (fill.origin == FillOrigin::Left) start = kPi;
  const float sweep = amount * 2.0f * kPi;
  const float dir = fill.clockwise ? -1.0f : 1.0f;
  // Finds where a ray from the centre leaves the unit square by scaling its larger component to
  // 0.5: 0 degrees gives (1, 0.5) and 45 degrees gives (1, 1).
  auto boundary = [](float angle) {
    const float cx = std::cos(angle), cy = std::sin(angle);
    const float k = 0.5f / std::max(std::fabs(cx), std::fabs(cy));
    return Vertex2{0.5f + cx * k, 0.5f + cy * k};
  };
  std::array<float, 4> corners{};
  int cornerCount = 0;
  for (int i = 0; i < 4; ++i) {
    const float angle = (0.25f + 0.5f * static_cast<float>(i)) * kPi;
    // The turn needed from the start to this corner, in the fill's direction and brought into 0 to
    // 360 degrees. Clockwise from the bottom (-90), the corner at 225 gives -315, hence 45, so a
    // quarter fill passes it and the one at 135 is left out.
    float d = std::fmod(dir * (angle - start), 2.0f * kPi);
    if (d < 0.0f) d += 2.0f * kPi;
    if (d > 0.0f && d < sweep) corners[static_cast<std::size_t>(cornerCount++)] = d;
  }
  // Corners were visited by angle, but the outline needs them in the order the sweep meets them,
  // or its triangles would cross.
  std::sort(corners.begin(), corners.begin() + cornerCount);
  // Room for the centre, the start, up to four corners and the end.
  Vertex2 points[7];
  int n = 0;
  // The centre comes first because EmitPolygon fans its triangles from the first point; that also
  // covers fills beyond half a turn, whose outline is not convex.
  points[n++] = {0.5f, 0.5f};
  points[n++] = boundary(start);
  for (int i = 0; i < cornerCount; ++i) {
    points[n++] = boundary(start + dir * corners[static_cast<std::size_t>(i)]);
  }
  points[n++] = boundary(start + dir * sweep);
  EmitPolygon(patch, points, n, color);
}

// Appends to the current batch, so the caller must have chosen the texture with UseTexture
// beforehand.
void DrawListRenderer::EmitPolygon(const Patch& p, const Vertex2* points, int count,
                                   std::uint32_t color) {
  const SDL_Color c = Unpack(color);
  if (c.a == 0 || count < 3) return;
  const int first = static_cast<int>(_vertices.size());
  const float h = static_cast<float>(_height);
  for (int i = 0; i < count; ++i) {
    const float s = points[i].s, t = points[i].t;
    SDL_Vertex v{};
    v.position.x = p.ox + s * p.ux + t * p.vx;
    // Patches have y up and SDL has y down, so this is where the axis is turned over.
    v.position.y = h - (p.oy + s * p.uy + t * p.vy);
    v.color = c;
    v.tex_coord.x = p.tu + s * p.tuu + t * p.tvu;
    v.tex_coord.y = p.tv + s * p.tuv + t * p.tvv;
    _vertices.push_back(v);
  }
  if (count == 4) OrderAxisAlignedQuad(&_vertices[static_cast<std::size_t>(first)]);
  // A fan of count - 2 triangles; a quad gives (0, 1, 2) and (0, 2, 3), offset by the vertices
  // already in the batch.
  for (int i = 1; i + 1 < count; ++i) {
    _indices.push_back(first);
    _indices.push_back(first + i);
    _indices.push_back(first + i + 1);
  }
}

void DrawListRenderer::OrderAxisAlignedQuad(SDL_Vertex* quad) {
  // SDL's software renderer maps texels exactly only for quads it recognises as rectangles,
  // given as top-left, bottom-left, bottom-right, top-right; its general triangle path shifts
  // texture coordinates by a fraction of a texel, which smears small pixel-art sprites.
  // Rectangles are also snapped to whole pixels, so abutting ones neither overlap nor gap.
  const float x0 = std::min({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
  const float y0 = std::min({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
  SDL_Vertex ordered[4];
  bool seen[4] = {false, false, false, false};
  for (int i = 0; i < 4; ++i) {
    const bool left = quad[i].position.x == x0;
    const bool top = quad[i].position.y == y0;
    // Slots run top-left, bottom-left, bottom-right, top-right. A turned quad puts two corners in
    // the same slot and is given up before anything is written back.
    const int slot = left ? (top ? 0 : 1) : (top ? 3 : 2);
    if (seen[slot]) return;  // not an axis-aligned rectangle: keep the fan as it is
    seen[slot] = true;
    // The whole vertex moves, texture coordinates included, so a mirrored image stays mirrored
    // after reordering.
    ordered[slot] = quad[i];
  }
  for (SDL_Vertex& v : ordered) {
    v.position.x = std::round(v.position.x);
    v.position.y = std::round(v.position.y);
  }
  std::copy(ordered, ordered + 4, quad);
}

void DrawListRenderer::DrawLabel(const DrawList& list, const TextLabel& label, DrawRect rect,
                                 float sizeScale) {
  Flush();  // text is drawn directly; everything before it must land first
  _runViews.clear();
  for (const TextRun& run : list.RunsOf(label)) {
    _runViews.push_back({.text = list.TextOf(run), .color = run.color, .size = run.size,
                         .bold = run.bold});
  }
  // The layout splits the runs into placed pieces that refer back to _runViews by index, so that
  // list must stay unchanged until the loop ends.
  _layout.Layout(_runViews, rect, label.layout, *_text, sizeScale);
  const float h = static_cast<float>(_height);
  for (const TextPiece& piece : _layout.Pieces()) {
    const RichTextRun& run = _runViews[piece.run];
    const float size = run.size * sizeScale;
    const TextTexture tex =
        _text->Texture(_renderer, run.text.substr(piece.offset, piece.length), size, run.bold);
    if (!tex.texture) continue;
    const SDL_Color c = Unpack(Pack(run.color));
    if (c.a == 0) continue;
    const float ascent = _text->Metrics(size, run.bold).ascent;
    SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex.texture, c.a);
    // The top edge lies one ascent above the baseline: height 600, baseline 100 and ascent 12 give
    // 488. Whole-pixel positions and the texture's own size let the text be copied without
    // resampling.
    const SDL_FRect dst{std::round(piece.x), std::round(h - (piece.baseline + ascent)),
                        static_cast<float>(tex.width), static_cast<float>(tex.height)};
    SDL_RenderCopyF(_renderer, tex.texture, nullptr, &dst);
  }
}

// One SDL_RenderGeometry call takes one texture. Flush reads _batchTexture, so it must run before
// the new one is stored.
void DrawListRenderer::UseTexture(SDL_Texture* texture) {
  if (texture != _batchTexture) {
    Flush();
    _batchTexture = texture;
  }
}

void DrawListRenderer::SetClip(std::int16_t clip, const DrawList& list) {
  if (clip == _clip) return;
  // Triangles batched so far belong to the old clip and must be drawn before it changes.
  Flush();
  _clip = clip;
  _clipEmpty = false;
  _clipOn = false;
  // A negative index other than kNoClip becomes a huge number in the cast, so it too counts as out
  // of range and means no clipping.
  if (clip == kNoClip || static_cast<std::size_t>(clip) >= list.Clips().size()) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const DrawRect r = list.Clips()[static_cast<std::size_t>(clip)];
  const int x0 = static_cast<int>(std::lround(r.x));
  const int x1 = static_cast<int>(std::lround(r.XMax()));
  // The upper edge in y-up space is the top row in SDL: with height 600, a clip from y 100 to 150
  // gives rows 450 to 500.
  const int top = static_cast<int>(std::lround(static_cast<float>(_height) - r.YMax()));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(_height) - r.y));
  // SDL reads an empty clip rect as "no clipping", so items in an empty clip are skipped.
  if (x1 <= x0 || bottom <= top) {
    _clipEmpty = true;
    return;
  }
  _clipOn = true;
  _clipX = x0;
  _clipY = top;
  _clipW = x1 - x0;
  _clipH = bottom - top;
  ApplyClipRect();
}

// Sends the clip recorded by SetClip to SDL again, for use after a change of render target or a
// temporary removal.
void DrawListRenderer::ApplyClipRect() {
  const SDL_Rect rect{_clipX, _clipY, _clipW, _clipH};
  SDL_RenderSetClipRect(_renderer, _clipOn ? &rect : nullptr);
}

void DrawListRenderer::Flush() {
  if (!_indices.empty()) {
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(),
                       static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
  }
  // Indices count from the start of _vertices, so the two must be emptied together.
  _vertices.clear();
  _indices.clear();
}

}  // namespace hs
