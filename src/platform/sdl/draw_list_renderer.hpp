#pragma once
// Draws a DrawList with an SDL renderer: world items sorted by (sorting layer, order in layer,
// submission), through the list's orthographic camera, then the canvas in submission order.
// An item's clip rect (either pass) becomes the renderer's clip rect while it is drawn.
// Sprites and solid quads become textured triangles on the atlas pages and are batched until
// the page or the clip changes; text goes through SdlText's cached textures and TextLayout.
// Buffers are kept between frames, so a warm frame allocates nothing.
//
// SOFTWARE SHORTCUTS (SDL's software renderer only, where each pixel costs CPU time):
//  - An axis-aligned sprite, tinted or not, whole (Simple with no fill, or a whole tile) is
//    copied 1:1 from its image pre-scaled to the drawn size (scaled_sprite_cache.hpp) instead
//    of being scaled and blended at once: about four times cheaper a pixel, the same pixels
//    (but for a rounding of at most 3 in 255 where a pixel is partly transparent).
//  - The leading world items that did not change (the still water behind everything) come
//    from a backdrop texture drawn once (backdrop_cache.hpp), copied in place of the clear.
// Everything else (turned, sliced, filled, solid, cut tiles) goes through geometry, batched by
// atlas page; so does everything with an accelerated renderer, which scales for nothing.

#include <cstdint>
#include <vector>

#include "host/services/draw_list.hpp"
#include "host/services/text_layout.hpp"
#include "platform/sdl/backdrop_cache.hpp"
#include "platform/sdl/scaled_sprite_cache.hpp"
#include "platform/sdl/sprite_atlas.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace hs {

class SdlText;

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, SdlText& text);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Clears to the list's colour and draws it into the renderer's current target.
  void Draw(const DrawList& list, const SpriteLibrary& library);
  const SpriteAtlas& Atlas() const { return _atlas; }
  // The software shortcuts (see above) are on by default where they apply; tests turn them off
  // to compare pixels with the plain path.
  void SetSoftwareShortcuts(bool enabled) { _shortcutsAllowed = enabled; }
  const ScaledSpriteCache& ScaledSprites() const { return _scaled; }
  const BackdropCache& Backdrop() const { return _backdrop; }

 private:
  // A parallelogram in y-up output pixels: point(s, t) = origin + s*u + t*v for s, t in 0..1,
  // and the matching texture coordinates uv(s, t) = uvOrigin + s*uvU + t*uvV.
  struct Patch {
    float ox, oy, ux, uy, vx, vy;
    float tu, tv, tuu, tuv, tvu, tvv;
  };
  struct Vertex2 {
    float s, t;
  };

  void Clear(const DrawList& list);
  // World items `from` to `to` (exclusive) in drawing order (_sortKeys).
  void DrawWorldItems(const DrawList& list, std::size_t from, std::size_t to);
  // The software shortcut for the unchanging start of the world pass: the backdrop, drawn again
  // if it must be, copied over the output. Returns how many world items it stands for (0: it
  // stands for none, not even the clear).
  std::size_t DrawBackdrop(const DrawList& list);
  void DrawWorldSprite(const WorldSprite& sprite);
  void DrawCanvasImage(const CanvasImage& image);
  // Shared by both: `patch` spans the whole sprite (its texture fields are filled here);
  // `pixelScale` is output pixels per sprite pixel, for nine-slice corners and tiles.
  // `color` is packed 0xRRGGBBAA.
  void DrawImage(SpriteId sprite, const Patch& patch, std::uint32_t color, ImageMode mode,
                 const Fill& fill, float pixelScale);
  void DrawLabel(const DrawList& list, const TextLabel& label, DrawRect rect, float sizeScale);

  // The software shortcut for a whole axis-aligned sprite; false when `patch` is turned (the
  // caller then emits it as geometry) or the shortcuts are off.
  bool CopySprite(SpriteId sprite, const AtlasEntry& entry, const Patch& patch,
                  std::uint32_t color);
  void EmitPolygon(const Patch& patch, const Vertex2* points, int count, std::uint32_t color);
  static void OrderAxisAlignedQuad(SDL_Vertex* quad);
  void EmitFilled(const Patch& patch, const Fill& fill, std::uint32_t color);
  void UseTexture(SDL_Texture* texture);
  void SetClip(std::int16_t clip, const DrawList& list);
  // Sets SDL's clip rect to the current clip again (a change of render target drops it).
  void ApplyClipRect();
  void Flush();

  SDL_Renderer* _renderer;
  SdlText* _text;
  const SpriteLibrary* _library = nullptr;  // the one being drawn
  SpriteAtlas _atlas;
  ScaledSpriteCache _scaled;
  BackdropCache _backdrop;
  int _atlasBuilds = 0;  // the atlas build the scaled images come from
  bool _software = false;  // SDL's software renderer
  bool _shortcutsAllowed = true;
  bool _shortcuts = false;  // this frame
  TextLayout _layout;
  std::vector<RichTextRun> _runViews;
  std::vector<std::uint64_t> _sortKeys;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  SDL_Texture* _batchTexture = nullptr;
  std::int16_t _clip = kNoClip;
  bool _clipEmpty = false;  // the current clip shows nothing
  bool _clipOn = false;     // SDL's clip rect is the one below (else none)
  int _clipX = 0, _clipY = 0, _clipW = 0, _clipH = 0;  // output pixels, y down
  int _width = 0;   // output pixels
  int _height = 0;
  // World to output pixels (y up): x' = (x - camX) * ppu + width / 2, likewise y.
  float _ppu = 1.0f;
  float _camX = 0.0f;
  float _camY = 0.0f;
};

}  // namespace hs
