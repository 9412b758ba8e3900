/*
 * Records a frame as flat arrays that refer to each other by index. Adding a label copies its text
 * into the arena, then appends an item holding its kind, its clip and its position in the array
 * for that kind. PushClip and PopClip keep a stack of indices into the clip rects, and the top one
 * is stamped on each new item. Clear resets all of this together, since an index is meaningless
 * once its array is emptied.
 */
#include "host/services/draw_list.hpp"

#include <algorithm>
#include <cstring>

#include "host/services/log_stream.hpp"

namespace hs {

DrawRect DrawRect::Intersect(DrawRect a, DrawRect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax());
  const float y1 = std::min(a.YMax(), b.YMax());
  // Clamping keeps disjoint rects from getting a negative size: x spans 0..10 and 20..25 give x0 =
  // 20 and x1 = 10, so the width is 0, not -10.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::Clear() {
  clearColor = Color::Black();
  camera = CameraView{};
  _worldItems.clear();
  _sprites.clear();
  _worldTexts.clear();
  _worldTextStyles.clear();
  _canvasItems.clear();
  _images.clear();
  _texts.clear();
  _runs.clear();
  _clips.clear();
  _clipStack.clear();
  _arena.clear();
  _clipsFullLogged = false;
}

void DrawList::AddWorldText(const WorldTextStyle& style, const TextLayoutStyle& layout,
                            std::span<const RichTextRun> runs) {
  const std::uint32_t first = AppendRuns(runs);
  // The index is the size of _worldTexts before the append below, so the two must stay in step.
  _worldItems.push_back({.kind = WorldItemKind::Text,
                         .clip = CurrentClip(),
                         .index = static_cast<std::uint32_t>(_worldTexts.size()),
                         .sortingLayer = style.sortingLayer,
                         .orderInLayer = style.orderInLayer});
  _worldTexts.push_back({.rect = style.rect,
                         .layout = layout,
                         .firstRun = first,
                         .runCount = static_cast<std::uint32_t>(runs.size())});
  _worldTextStyles.push_back(style);
}

void DrawList::AddSolidRect(DrawRect rect, Color color) {
  AddImage({.sprite = kNoSprite, .rect = rect, .color = color});
}

std::uint32_t DrawList::AddText(DrawRect rect, const TextLayoutStyle& layout,
                                std::span<const RichTextRun> runs) {
  const std::uint32_t first = AppendRuns(runs);
  const auto index = static_cast<std::uint32_t>(_texts.size());
  _canvasItems.push_back({.kind = CanvasItemKind::Text, .index = index, .clip = CurrentClip()});
  _texts.push_back({.rect = rect,
                    .layout = layout,
                    .firstRun = first,
                    .runCount = static_cast<std::uint32_t>(runs.size())});
  return index;
}

void DrawList::PushClip(DrawRect rect) {
  const std::int16_t enclosing = CurrentClip();
  if (enclosing != kNoClip) rect = DrawRect::Intersect(rect, _clips[static_cast<std::size_t>(enclosing)]);
  // Only the newest entry is compared, so a rect equal to an older one still gets an entry of its
  // own.
  if (!_clips.empty() && _clips.back() == rect) {
    _clipStack.push_back(static_cast<std::int16_t>(_clips.size() - 1));
    return;
  }
  if (_clips.size() >= kMaxClips) {
    if (!_clipsFullLogged) {
      LogStream::LogWarning("DrawList: more than 32767 clip rects in one frame; the rest are "
                            "drawn under their enclosing clip");
      _clipsFullLogged = true;
    }
    // Something must be pushed even when the table is full, or the matching PopClip would remove
    // the enclosing clip.
    _clipStack.push_back(enclosing);
    return;
  }
  _clipStack.push_back(static_cast<std::int16_t>(_clips.size()));
  _clips.push_back(rect);
}

void DrawList::PopClip() {
  if (!_clipStack.empty()) _clipStack.pop_back();
}

std::uint32_t DrawList::AppendRuns(std::span<const RichTextRun> runs) {
  const auto first = static_cast<std::uint32_t>(_runs.size());
  std::size_t bytes = 0;
  // The extra byte is the NUL. With 10 bytes in the arena, runs "ab" and "c" need 3 + 2 = 5, and
  // start at 10 and 13.
  for (const RichTextRun& run : runs) bytes += run.text.size() + 1;
  // One resize for the label; every run's text is followed by its NUL. A run may show text
  // of this very arena (a label added again), which the resize can move: it is read from the
  // same place in the new buffer.
  std::size_t offset = _arena.size();
  // Kept as integers because the resize may free the old buffer; afterwards these serve only for
  // range checks and offsets.
  const auto oldBegin = reinterpret_cast<std::uintptr_t>(_arena.data());
  const std::uintptr_t oldEnd = oldBegin + offset;
  _arena.resize(offset + bytes);
  char* arena = _arena.data();
  for (const RichTextRun& run : runs) {
    const char* source = run.text.data();
    const auto at = reinterpret_cast<std::uintptr_t>(source);
    if (at >= oldBegin && at < oldEnd) source = arena + (at - oldBegin);
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!run.text.empty()) std::memcpy(arena + offset, source, run.text.size());
    arena[offset + run.text.size()] = '\0';
    _runs.push_back({.textOffset = static_cast<std::uint32_t>(offset),
                     .textLength = static_cast<std::uint32_t>(run.text.size()),
                     .color = run.color,
                     .size = run.size,
                     .bold = run.bold});
    offset += run.text.size() + 1;
  }
  return first;
}

}  // namespace hs
