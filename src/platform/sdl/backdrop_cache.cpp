/*
 * Decides how much of the sorted world pass can come from a texture, and looks after that texture.
 * Plan runs first, since it stores the view whose size BeginRedraw gives the texture. When Holds
 * then denies the count, the caller draws between BeginRedraw and EndRedraw, and Copy puts the
 * result on the output. _held links the steps: it is the number of items the pixels stand for, and
 * drops to 0 once they are out of date.
 */
#include "platform/sdl/backdrop_cache.hpp"

#include <SDL.h>

#include <utility>

namespace hs {

bool BackdropCache::View::operator==(const View& other) const {
  return camera.center == other.camera.center && camera.halfHeight == other.camera.halfHeight &&
         width == other.width && height == other.height && clearColor == other.clearColor &&
         atlasBuild == other.atlasBuild;
}

BackdropCache::~BackdropCache() { Release(); }

void BackdropCache::Release() {
  if (_texture != nullptr) SDL_DestroyTexture(_texture);
  _texture = nullptr;
  _held = 0;
}

bool BackdropCache::Same(const Item& a, const Item& b) {
  const WorldSprite& x = a.sprite;
  const WorldSprite& y = b.sprite;
  // Clips are compared by rectangle, not by index, so a clip that merely moved within the draw
  // list does not count as a change.
  return x.sprite == y.sprite && x.position == y.position && x.size == y.size &&
         x.rotation == y.rotation && x.tint == y.tint && x.flipX == y.flipX &&
         x.flipY == y.flipY && x.mode == y.mode && x.pixelsPerUnit == y.pixelsPerUnit &&
         x.fill.method == y.fill.method && x.fill.amount == y.fill.amount &&
         x.fill.origin == y.fill.origin && x.fill.clockwise == y.fill.clockwise &&
         a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

std::size_t BackdropCache::Plan(const View& view, const DrawList& list,
                                std::span<const std::uint64_t> sortKeys) {
  if (!_viewKnown || !(view == _view)) {
    _view = view;
    _viewKnown = true;
    _last.clear();
    _lastStill = 0;
    _held = 0;
  }
  _now.clear();
  const auto items = list.WorldItems();
  for (const std::uint64_t key : sortKeys) {
    const WorldItem& item = items[static_cast<std::size_t>(key & 0xFFFFFFFFu)];
    if (item.kind != WorldItemKind::Sprite) break;
    const DrawRect* clip = list.ClipRect(item.clip);
    _now.push_back({.sprite = list.Sprites()[item.index], .clip = clip ? *clip : DrawRect{},
                    .clipped = clip != nullptr});
  }
  // With three unchanging items from the first frame on, still is 0, then 3 (not settled, so 0 is
  // returned), then 3 again, and the third frame returns 3.
  std::size_t still = 0;
  while (still < _now.size() && still < _last.size() && Same(_now[still], _last[still])) ++still;
  _now.swap(_last);

  // Hold what held still for two frames running; keep holding while it stays so.
  const bool settled = still == _lastStill;
  _lastStill = still;
  if (_held > still) _held = 0;  // one of its items changed
  // If five items now hold still while the texture has three, 3 is returned until 5 has come up
  // twice; then the texture is redrawn with five.
  if (_held > 0 && !(settled && still > _held)) return _held;
  return settled ? still : 0;
}

bool BackdropCache::BeginRedraw(SDL_Renderer* renderer, std::size_t count) {
  if (_noTexture) return false;
  if (_texture == nullptr || _textureWidth != _view.width || _textureHeight != _view.height) {
    Release();
    // The window's own format, so the copy back is a plain copy of rows.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window)
                                      : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    _texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, _view.width,
                                 _view.height);
    if (_texture == nullptr) {
      _noTexture = true;
      return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _textureWidth = _view.width;
    _textureHeight = _view.height;
  }
  if (SDL_SetRenderTarget(renderer, _texture) != 0) {
    _noTexture = true;
    Release();
    return false;
  }
  // The pixels are incomplete until EndRedraw, so nothing counts as held meanwhile.
  _held = 0;
  _drawing = count;
  return true;
}

void BackdropCache::EndRedraw(SDL_Renderer* renderer) {
  SDL_SetRenderTarget(renderer, nullptr);
  _held = _drawing;
  ++_redraws;
}

void BackdropCache::Copy(SDL_Renderer* renderer) const {
  if (_texture != nullptr) SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
}

}  // namespace hs
