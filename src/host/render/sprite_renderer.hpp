#pragma once
// Draws a sprite at its object's world position (the sprite's pivot lands there), turned by the
// object's rotation about z and sized by its world scale:
//
//   Simple          sprite pixels / pixelsPerUnit x |world scale|
//   Sliced, Tiled   Size() x |world scale| (nine-slice corners / tiles keep the sprite's
//                   natural size times the world scale)
//   no sprite       a solid quad of Size() x |world scale| in the colour
//
// A negative world scale on an axis mirrors the sprite like the matching flip. Sorting: lower
// SortingLayer first, then lower SortingOrder (the renderer keeps hierarchy order among equals).

#include <cstdint>
#include <cstring>

#include "host/core/component.hpp"
#include "host/services/sprite.hpp"
#include "host/render/world_drawable.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

// Final: the draw-list builder draws one by a direct call (component_role::kSpriteRenderer).
class SpriteRenderer final : public Component, public IWorldDrawable {
 public:
  enum class DrawMode { Simple, Sliced, Tiled };
  static constexpr ComponentRoles kComponentRoles =
      IWorldDrawable::kComponentRoles | component_role::kSpriteRenderer;

  SpriteId Sprite() const { return _sprite; }
  void SetSprite(SpriteId sprite) { Change(_sprite, sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { Change(_flipX, flip); }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { Change(_flipY, flip); }
  DrawMode GetDrawMode() const { return _drawMode; }
  void SetDrawMode(DrawMode mode) { Change(_drawMode, mode); }
  Vector2 Size() const { return _size; }  // world units before scale; see above
  void SetSize(Vector2 size) { Change(_size, size); }
  int SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(int layer) { Change(_sortingLayer, layer); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { Change(_sortingOrder, order); }

  // A setter that changes the bits of any value above marks the renderer's settings in the
  // change record (change_record.hpp); setting a value to what it already is marks nothing. A
  // draw with the same settings, object placement and sprite library is the same draw (the
  // draw-list builder reuses it).

  // The drawn size in world units (see above); (0, 0) for an unknown sprite in Simple mode.
  Vector2 WorldSize(const SpriteLibrary& sprites) const;

  void DrawWorld(DrawList& list, const SpriteLibrary& sprites) const override;

 private:
  // WorldSize for the object's world scale `scale`.
  Vector2 WorldSizeAt(Vector3 scale, const SpriteLibrary& sprites) const;

  template <class T>
  void Change(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    NoteSettingsChanged();
  }

  SpriteId _sprite = kNoSprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  DrawMode _drawMode = DrawMode::Simple;
  Vector2 _size{1.0f, 1.0f};
  int _sortingLayer = 0;
  int _sortingOrder = 0;
};

}  // namespace hs
