#pragma once
// Draws a DrawList with an SDL renderer: world items sorted by (sorting layer, order in layer,
// submission), through the list's orthographic camera, then the canvas in submission order.
// An item's clip rect (either pass) becomes the renderer's clip rect while it is drawn.
// Sprites and solid quads become textured triangles on the atlas pages and are batched until
// the page or the clip changes; text goes through SdlText's cached textures and TextLayout.
// Buffers are kept between frames, so a warm frame allocates nothing.

#include <cstdint>
#include <vector>

#include "host/services/draw_list.hpp"
#include "host/services/text_layout.hpp"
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

  void DrawWorldSprite(const WorldSprite& sprite);
  void DrawCanvasImage(const CanvasImage& image);
  // Shared by both: `patch` spans the whole sprite (its texture fields are filled here);
  // `pixelScale` is output pixels per sprite pixel, for nine-slice corners and tiles.
  // `color` is packed 0xRRGGBBAA.
  void DrawImage(SpriteId sprite, const Patch& patch, std::uint32_t color, ImageMode mode,
                 const Fill& fill, float pixelScale);
  void DrawLabel(const DrawList& list, const TextLabel& label, DrawRect rect, float sizeScale);

  void EmitPolygon(const Patch& patch, const Vertex2* points, int count, std::uint32_t color);
  static void OrderAxisAlignedQuad(SDL_Vertex* quad);
  void EmitFilled(const Patch& patch, const Fill& fill, std::uint32_t color);
  void UseTexture(SDL_Texture* texture);
  void SetClip(std::int16_t clip, const DrawList& list);
  void Flush();

  SDL_Renderer* _renderer;
  SdlText* _text;
  const SpriteLibrary* _library = nullptr;  // the one being drawn
  SpriteAtlas _atlas;
  TextLayout _layout;
  std::vector<RichTextRun> _runViews;
  std::vector<std::uint64_t> _sortKeys;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  SDL_Texture* _batchTexture = nullptr;
  std::int16_t _clip = kNoClip;
  bool _clipEmpty = false;  // the current clip shows nothing
  int _width = 0;   // output pixels
  int _height = 0;
  // World to output pixels (y up): x' = (x - camX) * ppu + width / 2, likewise y.
  float _ppu = 1.0f;
  float _camX = 0.0f;
  float _camY = 0.0f;
};

}  // namespace hs
