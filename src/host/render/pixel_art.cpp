/*
 * Reads text grids into RGBA sprites in one pass over the lines. Run feeds every line to Line,
 * which hands it to Row, PaletteEntry or Keyword depending on _mode. At most one sprite is open at
 * a time, held in _pending with its settings in _spriteSettings; FinishSprite checks it and moves
 * it into the result when the next sprite or palette starts or the text ends. Fail records an
 * error and marks the open sprite as failed, so parsing goes on and later lines can still report
 * their own errors.
 */
#include "host/render/pixel_art.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <utility>

#include "host/services/asset_folder.hpp"

namespace hs {
namespace {

constexpr int kMaxSide = 4096;               // pixels; larger grids are refused
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

std::string_view Trim(std::string_view s) {
  // A carriage return counts as blank so that files with Windows line endings parse the same;
  // Words does not split on it and relies on this having run first.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits on blanks.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

std::optional<float> ParseFloat(std::string_view s) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses
  // `1.5x`; it also accepts `inf` and `nan`, which isfinite turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// "RRGGBBAA" or "RRGGBB" (opaque).
std::optional<std::uint32_t> ParseColor(std::string_view s) {
  // The length decides which form it is, since from_chars would take fewer digits too. Eight hex
  // digits are exactly 32 bits, so the value cannot overflow.
  if (s.size() != 6 && s.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // Six digits move up a byte to make room for full alpha: `ff8000` becomes 0xff8000ff.
  return s.size() == 6 ? (value << 8) | 0xffu : value;
}

struct SpriteSettings {
  float pixelsPerUnit = 16.0f;
  Vector2 pivot{0.5f, 0.5f};
  std::array<int, 4> border{0, 0, 0, 0};
};

// A sprite being read. Declared outside the parser so that std::optional sees a complete type
// with its default member initialisers (clang 14 refuses it as a nested class).
struct PendingSprite {
  SpriteImage image;
  int line = 0;
  bool failed = false;
  bool hasPixels = false;
  // These three record which settings the sprite gave itself, so that Mirror copies only the
  // others from its source.
  bool pivotSet = false;
  bool borderSet = false;
  bool ppuSet = false;
  std::string mirrorOf;
};

class Parser {
 public:
  explicit Parser(std::string_view fileName) : _fileName(fileName) {}

  PixelArtFile Run(std::string_view text) {
    std::size_t pos = 0;
    // With `<=`, the empty piece after a final newline, or an empty text, still counts as a line;
    // the break on a missing newline ends the loop.
    while (pos <= text.size()) {
      const std::size_t newline = text.find('\n', pos);
      const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
      ++_line;
      Line(text.substr(pos, end - pos));
      if (newline == std::string_view::npos) break;
      pos = newline + 1;
    }
    ++_line;
    if (_mode == Mode::Palette) Fail("palette block has no `end`");
    if (_mode == Mode::Pixels) {
      Fail("pixels block has no `end`");
      _mode = Mode::Sprite;
    }
    FinishSprite();
    return std::move(_result);
  }

 private:
  enum class Mode { Top, Palette, Sprite, Pixels };

  using Pending = PendingSprite;

  void Fail(std::string_view message) {
    std::ostringstream out;
    out << _fileName << ':' << _line << ": " << message;
    if (_pending) {
      out << " (sprite " << _pending->image.name << ')';
      _pending->failed = true;
    }
    _result.errors.push_back(out.str());
  }

  void Line(std::string_view raw) {
    const std::string_view line = Trim(raw);
    // Inside a pixel block `#` does not start a comment. Such a line goes to Row as pixels, where
    // `#` is never a defined character, because a palette line beginning with it is skipped.
    if (_mode == Mode::Pixels) {
      if (line == "end") {
        _mode = Mode::Sprite;
      } else {
        Row(line);
      }
      return;
    }
    if (line.empty() || line.front() == '#') return;
    if (_mode == Mode::Palette) {
      if (line == "end") {
        _mode = Mode::Top;
      } else {
        PaletteEntry(line);
      }
      return;
    }
    // The line is trimmed and not empty, so Words gives at least one word and Keyword may take the
    // front without a check.
    Keyword(Words(line));
  }

  void Keyword(const std::vector<std::string_view>& words) {
    const std::string_view key = words.front();
    const std::size_t args = words.size() - 1;
    if (key == "palette" && args == 0) {
      FinishSprite();
      _mode = Mode::Palette;
    } else if (key == "sprite") {
      FinishSprite();
      if (args != 1) {
        Fail("`sprite` takes one name");
        return;
      }
      StartSprite(std::string(words[1]));
    } else if (key == "ppu" || key == "pivot" || key == "border") {
      Setting(key, words);
    } else if (key == "pixels" && args == 0 && _pending) {
      if (_pending->hasPixels || !_pending->mirrorOf.empty()) Fail("sprite already has pixels");
      _pending->hasPixels = true;
      _mode = Mode::Pixels;
    } else if (key == "mirror" && args == 1 && _pending) {
      if (_pending->hasPixels || !_pending->mirrorOf.empty()) Fail("sprite already has pixels");
      _pending->mirrorOf = std::string(words[1]);
    } else {
      Fail("unexpected line `" + std::string(key) + (args ? " ...`" : "`"));
    }
  }

  void Setting(std::string_view key, const std::vector<std::string_view>& words) {
    // While a sprite is open, settings lines change only that sprite. No line of its own closes a
    // sprite, so file defaults can be changed only while none is open, for instance before the
    // first sprite or after a palette block.
    SpriteSettings& target = _pending ? _spriteSettings : _defaults;
    if (key == "ppu") {
      const auto ppu = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
      if (!ppu || *ppu <= 0.0f || *ppu > 1024.0f) {
        Fail("`ppu` takes one number above 0");
        return;
      }
      target.pixelsPerUnit = *ppu;
      if (_pending) _pending->ppuSet = true;
    } else if (key == "pivot") {
      const auto x = words.size() == 3 ? ParseFloat(words[1]) : std::nullopt;
      const auto y = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
      if (!x || !y) {
        Fail("`pivot` takes two numbers (x y, 0..1 from the bottom left)");
        return;
      }
      target.pivot = {*x, *y};
      if (_pending) _pending->pivotSet = true;
    } else {
      std::array<int, 4> border{};
      bool ok = words.size() == 5;
      for (std::size_t i = 0; ok && i < 4; ++i) {
        const auto v = ParseInt(words[i + 1]);
        ok = v && *v >= 0 && *v <= kMaxSide;
        if (ok) border[i] = *v;
      }
      if (!ok) {
        Fail("`border` takes four whole numbers of pixels (left bottom right top)");
        return;
      }
      target.border = border;
      if (_pending) _pending->borderSet = true;
    }
  }

  void PaletteEntry(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    const auto color = words.size() == 2 ? ParseColor(words[1]) : std::nullopt;
    const bool oneChar = !words.empty() && words[0].size() == 1 &&
                         words[0][0] > ' ' && words[0][0] <= '~';
    if (!oneChar || !color) {
      Fail("palette entry must be one character and a colour RRGGBBAA (or RRGGBB)");
      return;
    }
    const auto index = static_cast<unsigned char>(words[0][0]);
    _palette[index] = *color;
    _defined[index] = true;
  }

  void StartSprite(std::string name) {
    _pending.emplace();
    _pending->image.name = std::move(name);
    _pending->line = _line;
    _spriteSettings = _defaults;
    // Only finished sprites without errors are in this list, so a name whose earlier sprite failed
    // can be used again.
    for (const SpriteImage& done : _result.sprites) {
      if (done.name == _pending->image.name) Fail("a sprite of this name is already in the file");
    }
    _mode = Mode::Sprite;
  }

  void Row(std::string_view row) {
    if (!_pending) return;
    SpriteImage& image = _pending->image;
    if (row.empty()) return;  // blank lines are ignored everywhere
    // The first accepted row fixes the width. Height grows only after a whole row is accepted, so
    // a first row with an unknown character leaves it 0 and the next row sets the width anew.
    if (image.height == 0) {
      if (row.size() > static_cast<std::size_t>(kMaxSide)) {
        Fail("row is wider than " + std::to_string(kMaxSide) + " pixels");
        return;
      }
      image.width = static_cast<int>(row.size());
    } else if (row.size() != static_cast<std::size_t>(image.width)) {
      Fail("row is " + std::to_string(row.size()) + " pixels wide, expected " +
           std::to_string(image.width));
      return;
    }
    if (image.height >= kMaxSide) {
      Fail("more than " + std::to_string(kMaxSide) + " rows");
      return;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
      const auto c = static_cast<unsigned char>(row[i]);
      if (!_defined[c]) {
        std::string shown = c > ' ' && c <= '~' ? std::string(1, static_cast<char>(c))
                                                 : "\\x" + std::to_string(c);
        Fail("unknown palette character '" + shown + "' at column " + std::to_string(i + 1));
        return;
      }
      // A row that fails midway leaves its earlier pixels here; they are dropped with the sprite,
      // which Fail has marked.
      image.rgba.push_back(_palette[c]);
    }
    ++image.height;
  }

  const SpriteImage* FindDone(std::string_view name) const {
    for (const SpriteImage& done : _result.sprites) {
      if (done.name == name) return &done;
    }
    return nullptr;
  }

  // Fills the open sprite from a finished one, so the source must come earlier in the file and
  // have had no errors. The source pointer stays valid because nothing is added to the sprite list
  // until this returns.
  void Mirror() {
    const SpriteImage* source = FindDone(_pending->mirrorOf);
    if (source == nullptr) {
      Fail("`mirror` names no earlier sprite of this file: " + _pending->mirrorOf);
      return;
    }
    SpriteImage& image = _pending->image;
    image.width = source->width;
    image.height = source->height;
    image.rgba.resize(source->rgba.size());
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // At width 4, column 0 takes the source's column 3 and column 1 takes column 2. Sides are
        // at most 4096, so the index stays below 16777216 and fits an int.
        image.rgba[static_cast<std::size_t>(y * image.width + x)] =
            source->rgba[static_cast<std::size_t>(y * image.width + (image.width - 1 - x))];
      }
    }
    // A pivot x of 0.25 becomes 0.75, which keeps the same point of the picture under the pivot.
    if (!_pending->pivotSet) _spriteSettings.pivot = {1.0f - source->pivot.x, source->pivot.y};
    if (!_pending->borderSet) {
      // Left and right swap places: 3 1 5 2 becomes 5 1 3 2.
      _spriteSettings.border = {source->border[2], source->border[1], source->border[0],
                                source->border[3]};
    }
    if (!_pending->ppuSet) _spriteSettings.pixelsPerUnit = source->pixelsPerUnit;
  }

  void FinishSprite() {
    if (!_pending) return;
    const int endLine = _line;
    _line = _pending->line;  // errors found now belong to the `sprite` line
    if (!_pending->mirrorOf.empty()) {
      Mirror();
    } else if (!_pending->failed && (!_pending->hasPixels || _pending->image.height == 0)) {
      Fail("sprite has no pixels");
    }
    SpriteImage& image = _pending->image;
    const auto& b = _spriteSettings.border;
    // Opposite borders may meet but not overlap: on a sprite 8 pixels wide, 4 and 4 pass, 5 and 4
    // do not.
    if (!_pending->failed && (b[0] + b[2] > image.width || b[1] + b[3] > image.height)) {
      Fail("nine-slice border is larger than the sprite");
    }
    if (!_pending->failed) {
      image.pixelsPerUnit = _spriteSettings.pixelsPerUnit;
      image.pivot = _spriteSettings.pivot;
      std::copy(b.begin(), b.end(), image.border);
      _result.sprites.push_back(std::move(image));
    }
    _pending.reset();
    _line = endLine;
  }

  std::string_view _fileName;
  int _line = 0;
  Mode _mode = Mode::Top;
  // Indexed by character byte; _defined tells a missing entry from one whose colour is 0, such as
  // a transparent pixel.
  std::array<std::uint32_t, 256> _palette{};
  std::array<bool, 256> _defined{};
  SpriteSettings _defaults;
  SpriteSettings _spriteSettings;
  std::optional<Pending> _pending;
  PixelArtFile _result;
};

}  // namespace

PixelArtFile PixelArt::Parse(std::string_view text, std::string_view fileName) {
  return Parser(fileName).Run(text);
}

PixelArtFolder PixelArt::LoadFolder(const std::string& folder, SpriteLibrary& library) {
  PixelArtFolder result;
  AssetFolderRead read = ReadAssetFolder(folder, {".txt"}, kMaxFileBytes, "sprite");
  // Folder and read errors come first, then the parse errors of each file in name order.
  result.errors = std::move(read.errors);
  for (const AssetFile& file : read.files) {
    PixelArtFile parsed = Parse(file.text, file.name);
    ++result.fileCount;
    for (SpriteImage& image : parsed.sprites) {
      library.Add(std::move(image));
      ++result.spriteCount;
    }
    for (std::string& error : parsed.errors) result.errors.push_back(std::move(error));
  }
  return result;
}

}  // namespace hs
