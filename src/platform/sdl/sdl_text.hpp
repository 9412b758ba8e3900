#pragma once
// Text through SDL2_ttf with the game's two faces (regular and bold). Measures for layout
// (ITextMeasurer) and hands out white textures of text stretches that the renderer tints.
//
// Fonts are opened per whole-pixel size on first use and kept (least recently used closed past
// kMaxFonts). Rendered stretches are kept in a least-recently-used cache of kMaxTextures
// textures keyed by text, size and face, so a label that does not change costs no rendering and
// no allocation after its first frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/services/text_measurer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace hs {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw
  int width = 0;                   // pixels
  int height = 0;                  // pixels, the font's height (ascent + descent)
};

class SdlText final : public ITextMeasurer {
 public:
  static constexpr int kMaxFonts = 24;
  static constexpr int kMaxTextures = 512;
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 400;

  SdlText() = default;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;
  ~SdlText() override;

  // Starts SDL2_ttf and checks that `fontDir` holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
  // False with Error() set otherwise; measuring then returns 0 and nothing is drawn.
  bool Open(const std::string& fontDir);
  void Close();
  bool IsOpen() const { return _open; }
  const std::string& Error() const { return _error; }

  float Width(std::string_view text, float size, bool bold) override;
  FontMetrics Metrics(float size, bool bold) override;

  // A white texture of `text` at `size` pixels, cached. Textures created with another renderer
  // must be dropped first with DropTextures.
  TextTexture Texture(SDL_Renderer* renderer, std::string_view text, float size, bool bold);
  void DropTextures();
  int TextureCount() const { return static_cast<int>(_textures.size()); }
  // Stretches rendered since Open (cache misses).
  int RenderCount() const { return _renders; }

 private:
  struct Font {
    int size = 0;
    bool bold = false;
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  struct CachedText {
    std::uint64_t key = 0;
    std::string text;
    int size = 0;
    bool bold = false;
    TextTexture texture;
    std::uint64_t lastUse = 0;
  };

  static int PixelSize(float size);
  TTF_Font* FontFor(float size, bool bold);
  // `text` as a C string in the scratch buffer.
  const char* CString(std::string_view text);

  std::string _regularPath;
  std::string _boldPath;
  std::string _error;
  bool _open = false;
  std::vector<Font> _fonts;
  std::vector<CachedText> _textures;
  std::unordered_map<std::uint64_t, std::size_t> _index;  // key -> slot in _textures
  std::string _scratch;
  std::uint64_t _clock = 0;  // use counter for the LRU order
  int _renders = 0;
};

}  // namespace hs
