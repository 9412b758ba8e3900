#pragma once
// Base of the UI elements that draw on a canvas (Image, Text). A graphic gives its object a
// RectTransform and draws into that rect; it is a raycast target for the event system when
// RaycastTarget() is on and the pointer is inside its rect.
//
// Colour: what is drawn is GetColor() x Tint() (the tint belongs to a selectable's colour-tint
// transition, so code and tweens that set the colour never fight a button's look), with the
// alpha also multiplied by the enclosing canvas groups.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/services/draw_list.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

class Canvas;
class DrawList;
class RectTransform;

class Graphic : public Component {
 public:
  static constexpr ComponentRoles kComponentRoles = component_role::kGraphic;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  ~Graphic() override;

  // Moves whenever a graphic is freed, for lists of graphics kept across frames
  // (SceneObject::StructureVersion does not move when a component is freed).
  static std::uint64_t FreedCount() { return _freed; }

  RectTransform& Rect() const { return *_rect; }
  // The root canvas this graphic is drawn on, or null outside any canvas.
  Canvas* GetCanvas() const;

  // Adds this graphic's items for the frame. `groupAlpha` is the canvas-group alpha.
  virtual void Emit(DrawList& list, float groupAlpha) const = 0;
  // Whether a screen point hits this graphic (its rect; overridable for odd shapes).
  virtual bool Raycast(Vector2 screen) const;

 protected:
  explicit Graphic(bool raycastTarget);
  // Colour x tint, alpha x group alpha.
  Color DrawColor(float groupAlpha) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * groupAlpha};
  }

  // Where the rect lands on screen before rotation: the unrotated rect in screen pixels, the
  // pivot within it, the world rotation about z and the screen pixels per own unit (x, y).
  // False when the rect is collapsed to nothing (zero size or scale).
  struct Placement {
    DrawRect rect;
    Vector2 pivot;
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vector2 scale;          // screen pixels per own unit
  };
  bool Place(Placement& out) const;

 private:
  static inline std::uint64_t _freed = 0;

  RectTransform* _rect;
  Color _color = Color::White();
  Color _tint = Color::White();
  bool _raycastTarget;
};

}  // namespace hs
