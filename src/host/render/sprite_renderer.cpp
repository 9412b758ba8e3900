/*
 * Turns a sprite renderer's settings and its object's transform into one world item on the draw
 * list. DrawWorld reads the scale once, gets the size from WorldSizeAt, and adds nothing when that
 * size or the colour's alpha is not positive. Sizes use the absolute scale, so its sign survives
 * only in the flip flags.
 */
#include "host/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/services/draw_list.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

namespace {

std::int16_t ToInt16(int v) {
  // Clamps where a plain cast would wrap: 40000 becomes 32767 and still sorts high.
  return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

// The world rotation about z, degrees in [0, 360); unrotated objects skip the conversion.
float WorldRotationZ(const SceneObject& object) {
  return object.Rotation() == Quaternion::Identity() ? 0.0f : object.EulerAngles().z;
}

}  // namespace

Vector2 SpriteRenderer::WorldSize(const SpriteLibrary& sprites) const {
  return WorldSizeAt(Object().LossyScale(), sprites);
}

Vector2 SpriteRenderer::WorldSizeAt(Vector3 scale, const SpriteLibrary& sprites) const {
  const Vector2 s{std::fabs(scale.x), std::fabs(scale.y)};
  if (_drawMode == DrawMode::Simple && _sprite != kNoSprite) {
    const SpriteImage* image = sprites.Get(_sprite);
    if (image == nullptr || image->pixelsPerUnit <= 0.0f) return {};
    return {static_cast<float>(image->width) / image->pixelsPerUnit * s.x,
            static_cast<float>(image->height) / image->pixelsPerUnit * s.y};
  }
  return {_size.x * s.x, _size.y * s.y};
}

void SpriteRenderer::DrawWorld(DrawList& list, const SpriteLibrary& sprites) const {
  const SceneObject& object = Object();
  const Vector3 scale = object.LossyScale();
  const Vector2 size = WorldSizeAt(scale, sprites);
  // Written as a negated test so that a NaN size is refused too.
  if (!(size.x > 0.0f && size.y > 0.0f) || _color.a <= 0.0f) return;
  float pixelsPerUnit = 0.0f;
  ImageMode mode = ImageMode::Simple;
  if (_drawMode != DrawMode::Simple) {
    mode = _drawMode == DrawMode::Sliced ? ImageMode::Sliced : ImageMode::Tiled;
    const SpriteImage* image = sprites.Get(_sprite);
    const float s = std::fabs(scale.y);
    if (image != nullptr && image->pixelsPerUnit > 0.0f && s > 0.0f) {
      // Dividing by the scale enlarges corners and tiles with the object: 16 pixels per unit at
      // scale 2 gives 8, so an 8-pixel corner covers 1 unit. Only the y scale counts here.
      pixelsPerUnit = image->pixelsPerUnit / s;
    }
  }
  // Filled in place: a sprite built aside and copied costs more than the rest of this call.
  WorldSprite& item = list.NewSprite(ToInt16(_sortingLayer), ToInt16(_sortingOrder));
  item.sprite = _sprite;
  item.position = object.Position().XY();
  item.size = size;
  item.rotation = WorldRotationZ(object);
  item.tint = _color;
  // A flip and a negative scale cancel out.
  item.flipX = _flipX != (scale.x < 0.0f);
  item.flipY = _flipY != (scale.y < 0.0f);
  item.mode = mode;
  item.pixelsPerUnit = pixelsPerUnit;
}

}  // namespace hs
