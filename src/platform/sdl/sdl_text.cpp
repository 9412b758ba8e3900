/*
 * Measures and renders UTF-8 text, keeping opened fonts and finished textures for reuse. Both
 * measuring and rendering go through FontFor, which rounds the size to whole pixels and opens a
 * face on demand; Texture first looks in its own cache and asks for a font only on a miss. One use
 * counter orders both caches by age. Open must succeed before anything but empty results comes
 * back, and Close or DropTextures has to run while the renderer that made the textures still
 * exists.
 */
#include "platform/sdl/sdl_text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace hs {
namespace {

bool Readable(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

// Mixes text, pixel size and face into one map key, so the same label at 12 and 13 pixels gets two
// entries. Different inputs can still meet in one key, which is why Texture compares the stored
// fields after a lookup.
std::uint64_t KeyOf(std::string_view text, int size, bool bold) {
  const std::uint64_t h = std::hash<std::string_view>{}(text);
  return h ^ (static_cast<std::uint64_t>(size) * 0x9E3779B97F4A7C15ull) ^ (bold ? 0x5bd1e995ull : 0);
}

}  // namespace

SdlText::~SdlText() { Close(); }

bool SdlText::Open(const std::string& fontDir) {
  Close();
  _regularPath = fontDir + "/DejaVuSans.ttf";
  _boldPath = fontDir + "/DejaVuSans-Bold.ttf";
  // Checked before SDL_ttf starts, so a missing file is reported by path and leaves nothing to
  // shut down.
  if (!Readable(_regularPath) || !Readable(_boldPath)) {
    _error = "Fonts not found: " + _regularPath + " and " + _boldPath +
             " (the build copies them from the DejaVu package)";
    return false;
  }
  if (TTF_Init() != 0) {
    _error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return false;
  }
  // Records the one successful TTF_Init that Close has to balance with TTF_Quit.
  _open = true;
  _error.clear();
  return true;
}

void SdlText::Close() {
  DropTextures();
  // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (Font& f : _fonts) TTF_CloseFont(f.font);
  _fonts.clear();
  if (_open) TTF_Quit();
  _open = false;
}

void SdlText::DropTextures() {
  for (CachedText& c : _textures) {
    if (c.texture.texture) SDL_DestroyTexture(c.texture.texture);
  }
  // The index holds slot numbers into this vector, so the two are cleared together.
  _textures.clear();
  _index.clear();
}

int SdlText::PixelSize(float size) {
  // Written as a negated comparison so that NaN also ends up at the minimum, along with zero and
  // negative sizes.
  if (!(size > 0.0f)) return kMinSize;
  // 13.5 becomes 14, 0.3 rounds to 0 and is raised to 1, and 1000 is cut to 400.
  return std::clamp(static_cast<int>(std::lround(size)), kMinSize, kMaxSize);
}

TTF_Font* SdlText::FontFor(float size, bool bold) {
  if (!_open) return nullptr;
  const int px = PixelSize(size);
  ++_clock;
  for (Font& f : _fonts) {
    if (f.size == px && f.bold == bold) {
      f.lastUse = _clock;
      return f.font;
    }
  }
  // Opened before a cached font is evicted, so a failed open costs no font that still works.
  TTF_Font* font = TTF_OpenFont((bold ? _boldPath : _regularPath).c_str(), px);
  if (!font) {
    _error = std::string("Font failed to open: ") + TTF_GetError();
    return nullptr;
  }
  if (static_cast<int>(_fonts.size()) >= kMaxFonts) {
    auto oldest = std::min_element(_fonts.begin(), _fonts.end(),
                                   [](const Font& a, const Font& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    *oldest = {.size = px, .bold = bold, .font = font, .lastUse = _clock};
  } else {
    _fonts.push_back({.size = px, .bold = bold, .font = font, .lastUse = _clock});
  }
  return font;
}

// A string_view need not end in a null, which SDL_ttf requires. The pointer holds only until the
// next call, and the buffer keeps its capacity between calls.
const char* SdlText::CString(std::string_view text) {
  _scratch.assign(text);
  return _scratch.c_str();
}

float SdlText::Width(std::string_view text, float size, bool bold) {
  TTF_Font* font = FontFor(size, bold);
  if (!font || text.empty()) return 0.0f;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, CString(text), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

FontMetrics SdlText::Metrics(float size, bool bold) {
  TTF_Font* font = FontFor(size, bold);
  if (!font) return {};
  // SDL_ttf gives the descent as a negative distance below the baseline; the sign is flipped, so
  // -5 is returned as 5.
  return {.ascent = static_cast<float>(TTF_FontAscent(font)),
          .descent = static_cast<float>(-TTF_FontDescent(font)),
          .lineHeight = static_cast<float>(TTF_FontLineSkip(font))};
}

TextTexture SdlText::Texture(SDL_Renderer* renderer, std::string_view text, float size,
                             bool bold) {
  if (text.empty() || !_open) return {};
  const int px = PixelSize(size);
  const std::uint64_t key = KeyOf(text, px, bold);
  ++_clock;
  const auto found = _index.find(key);
  if (found != _index.end()) {
    CachedText& c = _textures[found->second];
    // A matching key alone is not proof; on a collision the code falls through and renders the new
    // text into that slot.
    if (c.size == px && c.bold == bold && c.text == text) {
      c.lastUse = _clock;
      return c.texture;
    }
  }

  TextTexture made;
  if (TTF_Font* font = FontFor(size, bold)) {
    // White leaves the colour to the renderer, since tinting multiplies it.
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, CString(text), white)) {
      made.texture = SDL_CreateTextureFromSurface(renderer, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
      if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      ++_renders;
    }
  }

  // Reuse the slot of a colliding key, else a free slot, else the least recently used one.
  std::size_t slot = 0;
  if (found != _index.end()) {
    slot = found->second;
  } else if (static_cast<int>(_textures.size()) < kMaxTextures) {
    slot = _textures.size();
    _textures.emplace_back();
  } else {
    slot = static_cast<std::size_t>(
        std::min_element(_textures.begin(), _textures.end(),
                         [](const CachedText& a, const CachedText& b) { return a.lastUse < b.lastUse; }) -
        _textures.begin());
  }
  CachedText& c = _textures[slot];
  if (c.texture.texture) SDL_DestroyTexture(c.texture.texture);
  // Evicting a slot must remove its old key, or the index would lead to another text. Empty text
  // marks a slot just added, because empty requests return at the top; on a collision the key
  // stays and is simply pointed at the slot again.
  if (found == _index.end() && slot < _textures.size() && !c.text.empty()) _index.erase(c.key);
  c.key = key;
  c.text.assign(text);
  c.size = px;
  c.bold = bold;
  c.texture = made;
  c.lastUse = _clock;
  _index[key] = slot;
  return made;
}

}  // namespace hs
