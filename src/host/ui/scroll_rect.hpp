#pragma once
// A scroll view: its content rect moves inside a viewport under drags, the mouse wheel and the
// inertia a drag leaves, the way the shop's pages and long lists scroll.
//
//   content            the rect that moves (a child of the viewport); null: nothing scrolls
//   viewport           the window it is seen through: the rect set, else the scroll view's own
//                      (put a RectMask2D on it to hide what lies outside)
//   horizontal/vertical the axes that move
//   movement type      Unrestricted; Elastic (past an edge it stretches with resistance and
//                      springs back over about Elasticity seconds); Clamped (never past an edge)
//   inertia            after a drag the content keeps its speed, kept to DecelerationRate of
//                      it per second, until below 1 unit per second
//   scroll sensitivity canvas units the content moves per wheel notch
//
// Positions are the content's anchored position, canvas units. NormalizedPosition is (0, 0)
// with the content's bottom-left corner at the viewport's, (1, 1) with its top-right at the
// viewport's; (0, 1) shows the top-left part. An axis on which the content is no larger than
// the viewport reads 0 (1 when the content sits past the viewport's start). Velocity is canvas
// units per second; OnValueChanged hears the normalised position whenever the content moved.
//
// Drag begin / drag / end arrive through the event system and go to every handler on this
// object, so a pager beside it sees the same drags. Disabled, it takes no drags or wheel and
// stands still. Updates run on unscaled time, so a paused game still scrolls its menus.

#include "host/core/component.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/ui_event.hpp"
#include "util/vector.hpp"

namespace hs {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  using ScrollRectEvent = UiEvent<Vector2>;

  ScrollRect();

  RectTransform* Content() const { return _content; }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform& Viewport() const { return _viewport != nullptr ? *_viewport : *_rect; }
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  Vector2 NormalizedPosition() const;
  // Moves the content at once and stops it on the axes set.
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(x, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(y, 1); }
  // Stops any movement (a drag in progress keeps going).
  void StopMovement() { _velocity = {}; }
  bool Dragging() const { return _dragging; }
  ScrollRectEvent& OnValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
  };
  // Viewport and content in the viewport's own space; content no larger than the viewport is
  // widened to it around its pivot, as if it filled it.
  void GetBounds(Bounds& view, Bounds& content) const;
  // How far the content, moved by `delta`, lies past the viewport's edges (0 when inside).
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedAxis(float value, int axis);
  // Tells the listeners when the content moved since the last call.
  void NotifyIfMoved();

  RectTransform* _rect;
  RectTransform* _content = nullptr;
  RectTransform* _viewport = nullptr;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;         // seconds
  bool _inertia = true;
  float _decelerationRate = 0.135f;  // share of the speed kept per second
  float _scrollSensitivity = 30.0f;  // canvas units per wheel notch

  Vector2 _velocity{};
  bool _dragging = false;
  Vector2 _pointerStart{};  // viewport-local cursor at drag begin
  Vector2 _contentStart{};  // content position at drag begin
  Vector2 _previous{};      // content position after the last update
  bool _hasPrevious = false;
  ScrollRectEvent _onValueChanged;
};

}  // namespace hs
