#pragma once
// The unchanging start of the world pass, drawn once into a texture, for SDL's software
// renderer. When the first items of the sorted world pass (the still water behind everything,
// say) are the same as in the last frame, seen the same way (camera, output size, clear colour,
// atlas), the renderer copies this texture, unblended and in the window's own pixel format (a
// plain copy of rows), instead of clearing and drawing those items again. It is drawn again only
// when that changes: the view moves, one of the items changes, or more leading items have held
// still for two frames running (so an item that changes every other frame does not make it
// redraw every frame).
//
// Items are compared field by field with the last frame's, world text ends the run. Memory: the
// last frame's items are kept in a vector that grows to the largest frame once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/services/draw_list.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace hs {

class BackdropCache {
 public:
  // How the world pass is seen: a change redraws the backdrop.
  struct View {
    CameraView camera;
    int width = 0;  // output pixels
    int height = 0;
    std::uint32_t clearColor = 0;  // 0xRRGGBBAA
    int atlasBuild = 0;

    bool operator==(const View& other) const;
  };

  BackdropCache() = default;
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  // Compares this frame's world items, in drawing order (the low 32 bits of each of
  // `sortKeys` index list.WorldItems()), with the last frame's and keeps them for the next.
  // Returns how many leading items the backdrop should hold this frame: 0 when none (draw as
  // usual).
  std::size_t Plan(const View& view, const DrawList& list, std::span<const std::uint64_t> sortKeys);
  // The backdrop holds exactly `count` items drawn for this frame's view.
  bool Holds(std::size_t count) const { return _held == count && _held > 0; }

  // Makes the backdrop texture the render target, to draw `count` items into (cleared by the
  // caller); false when no texture can be made (the renderer then draws as usual).
  bool BeginRedraw(SDL_Renderer* renderer, std::size_t count);
  // The render target back to the window; the backdrop holds what was drawn.
  void EndRedraw(SDL_Renderer* renderer);
  // Copies the backdrop over the whole output.
  void Copy(SDL_Renderer* renderer) const;
  int Redraws() const { return _redraws; }

 private:
  struct Item {
    WorldSprite sprite;
    DrawRect clip{};
    bool clipped = false;
  };

  static bool Same(const Item& a, const Item& b);
  void Release();

  std::vector<Item> _last;  // the last frame's world items in drawing order, up to its first text
  std::vector<Item> _now;
  View _view{};
  bool _viewKnown = false;
  std::size_t _lastStill = 0;  // the last frame's count of leading items unchanged from before
  std::size_t _held = 0;       // items the texture holds (0: none)
  std::size_t _drawing = 0;    // items being drawn between BeginRedraw and EndRedraw
  SDL_Texture* _texture = nullptr;
  int _textureWidth = 0;
  int _textureHeight = 0;
  int _redraws = 0;
  bool _noTexture = false;  // the renderer cannot make one: never try again
};

}  // namespace hs
