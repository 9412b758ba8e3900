#pragma once
// The frame's picture as plain data: the host fills one DrawList per frame, the renderer
// backend consumes it. Nothing here refers to a platform object; sprites are named by SpriteId
// (see host/sprite.hpp) and text by already-parsed runs (see host/rich_text.hpp).
//
// Two passes, in this order:
//  1. World items (sprites, world text) in world units, y up, seen through an orthographic
//     camera (`camera`: centre and half the visible height; the width follows the aspect of the
//     output). The renderer sorts them by (sortingLayer, orderInLayer) and keeps the order of
//     submission among equals.
//  2. Canvas items in screen pixels of the renderer's output (the size the host reports in
//     AppEvent Resize), origin at the bottom left, y up, drawn in the order they were added.
//
// Clipping: every item, world or canvas, may carry a clip rect, an index into Clips(): a rect in
// screen pixels of the output (origin bottom left), and only the part of the item inside it is
// drawn. The items added between PushClip and the matching PopClip carry the pushed rect
// (intersected with any enclosing one); a world item keeps its clip through the depth sort.
// CameraView::WorldToScreen gives the screen rect of a world rect for clips in the world pass.
//
// Memory: Clear() keeps every buffer's capacity, and text is copied into one character arena,
// so a warm frame that emits the same amount of items and text allocates nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/rich_text.hpp"
#include "host/services/sprite.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

// An axis-aligned rectangle: bottom-left corner and size (units stated by the user).
struct DrawRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr bool operator==(const DrawRect&) const = default;
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // The overlap of two rects; zero-sized (not negative) when they do not overlap.
  static DrawRect Intersect(DrawRect a, DrawRect b);
};

// How much of an image shows; applies to world sprites and canvas images alike.
enum class FillMethod : std::uint8_t {
  None,        // the whole image
  Horizontal,  // a left (or right) part, `amount` of the width
  Vertical,    // a bottom (or top) part, `amount` of the height
  Radial360,   // a pie slice of `amount` turns around the centre
};

// Where a fill starts. Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four
// (the edge midpoint the sweep starts from).
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

struct Fill {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;  // 0..1, clamped by the renderer
  FillOrigin origin = FillOrigin::Bottom;
  bool clockwise = true;  // Radial360 only
};

// How the image covers its size.
enum class ImageMode : std::uint8_t {
  Simple,  // stretched to the size
  Sliced,  // nine-slice with the sprite's border; the corners keep their pixel size
  Tiled,   // repeated at the sprite's natural size from the bottom-left corner, cut at the edges
};

// A sprite in the world. `position` is where the sprite's pivot lands; rotation and flips turn
// and mirror about that point.
struct WorldSprite {
  SpriteId sprite = kNoSprite;  // kNoSprite draws a solid quad in `tint`
  Vector2 position{};           // world units
  Vector2 size{1.0f, 1.0f};     // world units, before rotation
  float rotation = 0.0f;        // degrees, counter-clockwise
  Color tint = Color::White();  // multiplies the sprite's pixels
  bool flipX = false;
  bool flipY = false;
  ImageMode mode = ImageMode::Simple;
  // Natural size of one tile in world units for ImageMode::Tiled and of the corners for
  // Sliced (pixels / pixelsPerUnit); 0 means "from the sprite".
  float pixelsPerUnit = 0.0f;
  Fill fill{};
  std::int16_t sortingLayer = 0;  // lower layers are drawn first
  std::int16_t orderInLayer = 0;  // lower orders are drawn first within a layer
};

// A multi-line label placed in the world (floating texts). Run sizes are text pixels;
// `unitsPerPixel` world units make one of them, so a size-32 run at 1/32 is one unit tall.
struct WorldTextStyle {
  DrawRect rect{};  // world units, the box the text is laid out in
  float unitsPerPixel = 1.0f / 32.0f;
  std::int16_t sortingLayer = 0;
  std::int16_t orderInLayer = 0;
};

enum class TextAlignment : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Layout policy of a label.
struct TextLayoutStyle {
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;              // false: lines only break at '\n' and may run past the rect
  bool clipVertical = false;     // true: lines that do not fit the rect's height are dropped
  float lineSpacing = 1.0f;      // multiplies the font's line height
};

// A run as the draw list stores it: its text lives in the list's character arena.
struct TextRun {
  std::uint32_t textOffset = 0;  // into DrawList::Text()
  std::uint32_t textLength = 0;  // bytes of UTF-8
  Color color = Color::White();
  float size = 16.0f;  // text pixels (canvas: screen pixels)
  bool bold = false;
};

// A label: `runCount` consecutive runs from `firstRun`.
struct TextLabel {
  DrawRect rect{};  // canvas: screen pixels; world: see WorldTextStyle
  TextLayoutStyle layout{};
  std::uint32_t firstRun = 0;
  std::uint32_t runCount = 0;
};

// A sprite, nine-slice, or solid rect on the canvas. Rotation turns about `pivot`.
struct CanvasImage {
  SpriteId sprite = kNoSprite;  // kNoSprite: a solid rect in `color`
  DrawRect rect{};              // screen pixels
  Color color = Color::White();  // multiplies the sprite's pixels
  ImageMode mode = ImageMode::Simple;
  // Screen pixels per sprite pixel for Sliced corners and Tiled tiles (the canvas scale).
  float pixelScale = 1.0f;
  Fill fill{};
  float rotation = 0.0f;       // degrees, counter-clockwise
  Vector2 pivot{0.5f, 0.5f};   // 0..1 within `rect`
  bool preserveAspect = false;  // Simple: fit the sprite's aspect inside `rect`, centred
};

enum class WorldItemKind : std::uint8_t { Sprite, Text };
enum class CanvasItemKind : std::uint8_t { Image, Text };

inline constexpr std::int16_t kNoClip = -1;

struct WorldItem {
  WorldItemKind kind = WorldItemKind::Sprite;
  std::int16_t clip = kNoClip;  // into Clips(): draw only inside that screen rect
  std::uint32_t index = 0;      // into Sprites() or WorldTexts()
  std::int16_t sortingLayer = 0;
  std::int16_t orderInLayer = 0;
};

struct CanvasItem {
  CanvasItemKind kind = CanvasItemKind::Image;
  std::uint32_t index = 0;     // into Images() or Texts()
  std::int16_t clip = kNoClip;  // into Clips(): draw only inside that screen rect
};

// World camera: orthographic, no rotation.
struct CameraView {
  Vector2 center{};         // world units
  float halfHeight = 5.0f;  // world units from the centre to the top edge of the view

  // Output pixels per world unit on a screen `screenHeight` pixels tall (a half-height of 0 or
  // less counts as 5, as the renderer reads it).
  float PixelsPerUnit(float screenHeight) const {
    return screenHeight / (2.0f * (halfHeight > 0.0f ? halfHeight : 5.0f));
  }
  // Where a world rect lands on a `screen`-sized output, in screen pixels (origin bottom left):
  // the mapping the renderer draws the world pass with.
  DrawRect WorldToScreen(DrawRect world, Vector2 screen) const {
    const float ppu = PixelsPerUnit(screen.y);
    return {(world.x - center.x) * ppu + screen.x * 0.5f,
            (world.y - center.y) * ppu + screen.y * 0.5f, world.width * ppu,
            world.height * ppu};
  }
};

class DrawList {
 public:
  Color clearColor = Color::Black();
  CameraView camera;

  // Empties the list for the next frame (clear colour black, default camera); keeps every
  // buffer's capacity.
  void Clear();

  // `sprite` may be one of ours: the vector's own append copies it before it moves.
  inline void AddSprite(const WorldSprite& sprite);
  // Appends a default sprite with these sort keys for the caller to fill in place (cheaper
  // than building one aside and copying it); the keys must not be changed afterwards.
  inline WorldSprite& NewSprite(std::int16_t sortingLayer, std::int16_t orderInLayer);
  // Copies the runs' text into the arena.
  void AddWorldText(const WorldTextStyle& style, const TextLayoutStyle& layout,
                    std::span<const RichTextRun> runs);

  void AddImage(const CanvasImage& image) {
    const CanvasImage copy = image;  // `image` may be one of ours, moved by the append
    NewImage() = copy;
  }
  // Appends a default image under the current clip for the caller to fill in place.
  inline CanvasImage& NewImage();
  void AddSolidRect(DrawRect rect, Color color);
  // Copies the runs' text into the arena. Returns the label's index in Texts().
  std::uint32_t AddText(DrawRect rect, const TextLayoutStyle& layout,
                        std::span<const RichTextRun> runs);

  // The runs of canvas label `label` (as AddText returned it), for the caller to adjust their
  // colour and size in place; valid until the next Add.
  std::span<TextRun> EditRuns(std::uint32_t label) {
    const TextLabel& text = _texts[label];
    return std::span<TextRun>(_runs).subspan(text.firstRun, text.runCount);
  }

  // Items (world and canvas) added until the matching PopClip are drawn only inside `rect`
  // (screen pixels) intersected with any enclosing clip. Pushes nest; unbalanced pops are
  // ignored. A push of the rect the last push made (after intersection) shares its entry in
  // Clips(), so a mask drawn in several pieces costs one entry. At kMaxClips entries a push of a
  // new rect draws its items under the enclosing clip instead (logged once per list).
  static constexpr std::size_t kMaxClips = 32767;
  void PushClip(DrawRect rect);
  void PopClip();
  // The clip in force for the next item, kNoClip when none.
  std::int16_t CurrentClip() const { return _clipStack.empty() ? kNoClip : _clipStack.back(); }
  // The screen rect of an item's clip, or null when it has none.
  const DrawRect* ClipRect(std::int16_t clip) const {
    return clip >= 0 && static_cast<std::size_t>(clip) < _clips.size()
               ? &_clips[static_cast<std::size_t>(clip)]
               : nullptr;
  }

  std::span<const WorldItem> WorldItems() const { return _worldItems; }
  std::span<const WorldSprite> Sprites() const { return _sprites; }
  std::span<const TextLabel> WorldTexts() const { return _worldTexts; }
  std::span<const WorldTextStyle> WorldTextStyles() const { return _worldTextStyles; }
  std::span<const CanvasItem> CanvasItems() const { return _canvasItems; }
  std::span<const CanvasImage> Images() const { return _images; }
  std::span<const TextLabel> Texts() const { return _texts; }
  std::span<const TextRun> Runs() const { return _runs; }
  std::span<const DrawRect> Clips() const { return _clips; }
  // The label's runs.
  std::span<const TextRun> RunsOf(const TextLabel& label) const {
    return std::span<const TextRun>(_runs).subspan(label.firstRun, label.runCount);
  }
  // A run's text. The arena stores a NUL after every run, so `.data()` is also a C string.
  std::string_view TextOf(const TextRun& run) const {
    return std::string_view(_arena).substr(run.textOffset, run.textLength);
  }

 private:
  std::uint32_t AppendRuns(std::span<const RichTextRun> runs);

  std::vector<WorldItem> _worldItems;
  std::vector<WorldSprite> _sprites;
  std::vector<TextLabel> _worldTexts;
  std::vector<WorldTextStyle> _worldTextStyles;  // parallel to _worldTexts
  std::vector<CanvasItem> _canvasItems;
  std::vector<CanvasImage> _images;
  std::vector<TextLabel> _texts;
  std::vector<TextRun> _runs;
  std::vector<DrawRect> _clips;
  std::vector<std::int16_t> _clipStack;
  std::string _arena;
  bool _clipsFullLogged = false;
};

WorldSprite& DrawList::NewSprite(std::int16_t sortingLayer, std::int16_t orderInLayer) {
  _worldItems.push_back({.kind = WorldItemKind::Sprite,
                         .clip = CurrentClip(),
                         .index = static_cast<std::uint32_t>(_sprites.size()),
                         .sortingLayer = sortingLayer,
                         .orderInLayer = orderInLayer});
  WorldSprite& sprite = _sprites.emplace_back();
  sprite.sortingLayer = sortingLayer;
  sprite.orderInLayer = orderInLayer;
  return sprite;
}

void DrawList::AddSprite(const WorldSprite& sprite) {
  _worldItems.push_back({.kind = WorldItemKind::Sprite,
                         .clip = CurrentClip(),
                         .index = static_cast<std::uint32_t>(_sprites.size()),
                         .sortingLayer = sprite.sortingLayer,
                         .orderInLayer = sprite.orderInLayer});
  _sprites.push_back(sprite);
}

CanvasImage& DrawList::NewImage() {
  _canvasItems.push_back({.kind = CanvasItemKind::Image,
                          .index = static_cast<std::uint32_t>(_images.size()),
                          .clip = CurrentClip()});
  return _images.emplace_back();
}

}  // namespace hs
