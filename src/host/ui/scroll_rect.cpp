/*
 * Scrolls a content rect inside a viewport in response to drags, the wheel and normalized
 * positions. Each path proposes an anchored position, and CalculateOffset tells how far the
 * content would then stand off the view's edges; the movement type decides whether that is
 * corrected at once, resisted or ignored. Update carries the motion on after a drag, by spring or
 * by inertia, and samples the speed during one. NotifyIfMoved compares against the last recorded
 * position, which also serves as the base for that speed.
 */
#include "host/ui/scroll_rect.hpp"

#include <cmath>
#include <limits>

#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"

namespace hs {

namespace {

float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// The reference overload lets the per-axis loops assign to x or y.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Moves `current` towards `target` like a critically damped spring that takes about
// `smoothTime` seconds; `velocity` is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) without calling it; at x = 1 it gives about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or passed the target from the side it started on. The value then
  // stops on the target with zero speed instead of swinging back.
  if ((target - current > 0.0f) == (output > target)) {  // overshot
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

// How far a content dragged `over` units past an edge shows: less and less, never the view.
float RubberDelta(float over, float viewSize) {
  // Covers zero, negative and NaN sizes, and so keeps the division below defined.
  if (!(viewSize > 0.0f)) return 0.0f;
  // In a view of 100, dragging 50 past the edge shows about 21.6: 50 * 0.55 / 100 + 1 = 1.275, and
  // (1 - 1 / 1.275) * 100.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
         (over < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

ScrollRect::ScrollRect() : _rect(&RectTransform::Attach(Object())) {}

// Gives both boxes in the viewport's local space. Needs a content rect; callers check for null
// first.
void ScrollRect::GetBounds(Bounds& view, Bounds& content) const {
  const RectTransform& viewport = Viewport();
  const DrawRect v = viewport.Rect();
  view = {{v.x, v.y}, {v.XMax(), v.YMax()}};
  const DrawRect c = _content->Rect();
  const SceneObject& viewObject = viewport.Object();
  const SceneObject& contentObject = _content->Object();
  const Vector2 corners[4] = {{c.x, c.y}, {c.x, c.YMax()}, {c.XMax(), c.YMax()}, {c.XMax(), c.y}};
  content.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  content.max = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const Vector2& corner : corners) {
    // Takes each corner through world space, so scaled or rotated content ends up as the
    // axis-aligned box around it.
    const Vector2 p =
        viewObject.InverseTransformPoint(contentObject.TransformPoint(Vector3(corner))).XY();
    content.min = {std::min(content.min.x, p.x), std::min(content.min.y, p.y)};
    content.max = {std::max(content.max.x, p.x), std::max(content.max.y, p.y)};
  }
  // Content smaller than the view sits in it as its pivot says, as if it filled it.
  const Vector2 pivot = _content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Axis(view.Size(), axis) - Axis(content.Size(), axis);
    if (excess <= 0.0f) continue;
    // Widens the box while its pivot point stays put. Content 0..40 with pivot 0 in a view of 100
    // has an excess of 60 and a shift of 30, so the centre goes from 20 to 50 and the box becomes
    // 0..100.
    const float shift = -excess * (Axis(pivot, axis) - 0.5f);
    const float centre = (Axis(content.min, axis) + Axis(content.max, axis)) * 0.5f + shift;
    const float half = Axis(view.Size(), axis) * 0.5f;
    Axis(content.min, axis) = centre - half;
    Axis(content.max, axis) = centre + half;
  }
}

// Returns the correction that brings the content back to the view's edges once it has moved by
// `delta`; zero on an axis that needs none or does not scroll.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (_content == nullptr || _movementType == MovementType::Unrestricted) return offset;
  Bounds view, content;
  GetBounds(view, content);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? _horizontal : _vertical)) continue;
    const float min = Axis(content.min, axis) + Axis(delta, axis);
    const float max = Axis(content.max, axis) + Axis(delta, axis);
    const float minOffset = Axis(view.min, axis) - min;
    const float maxOffset = Axis(view.max, axis) - max;
    // With a view of 0..100, content at 10..310 leaves a gap at the low edge and gives -10;
    // content at -250..50 leaves one at the high edge and gives 50. GetBounds makes the content at
    // least as large as the view, so both gaps do not occur together beyond rounding.
    if (minOffset < -0.001f) {
      Axis(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      Axis(offset, axis) = maxOffset;
    }
  }
  return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
  if (_content == nullptr) return {};
  Bounds view, content;
  GetBounds(view, content);
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    // Nothing to scroll, so dividing by the hidden length is avoided and the answer is one end or
    // the other.
    if (hidden <= 0.001f) {
      Axis(result, axis) = Axis(view.min, axis) > Axis(content.min, axis) + 0.001f ? 1.0f : 0.0f;
    } else {
      // A view of 0..100 over content at -50..250 hides 200, and 50 / 200 = 0.25.
      Axis(result, axis) = (Axis(view.min, axis) - Axis(content.min, axis)) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAxis(position.x, 0);
  SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  if (_content == nullptr || !std::isfinite(value)) return;
  Bounds view, content;
  GetBounds(view, content);
  const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
  // Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below the
  // view's.
  const float wantedMin = Axis(view.min, axis) - value * hidden;
  const float shift = wantedMin - Axis(content.min, axis);
  if (std::fabs(shift) > 0.001f) {
    Vector2 position = _content->AnchoredPosition();
    Axis(position, axis) += shift;
    _content->SetAnchoredPosition(position);
  }
  // Stops any coasting, which would otherwise carry the content away from the position just set.
  Axis(_velocity, axis) = 0.0f;
  NotifyIfMoved();
}

// Keeps the current coordinate on an axis that does not scroll and skips the write when nothing
// changes. Callers have checked the content for null.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 now = _content->AnchoredPosition();
  if (!_horizontal) position.x = now.x;
  if (!_vertical) position.y = now.y;
  if (position != now) _content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
  // Content still coasting stops here, before any drag has begun.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || _content == nullptr) return;
  // If the point cannot be mapped into the viewport, the drag does not start and later OnDrag
  // calls do nothing.
  if (!Viewport().ScreenPointToLocalPoint(data.position, _pointerStart)) return;
  _contentStart = _content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || !IsActiveAndEnabled() || _content == nullptr) return;
  Vector2 cursor;
  if (!Viewport().ScreenPointToLocalPoint(data.position, cursor)) return;
  // Measured from the start of the drag, not from the last event, so the rubber-band reduction
  // below does not build up from one event to the next.
  Vector2 position = _contentStart + (cursor - _pointerStart);
  const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
  // Puts the content exactly at the edge; the elastic case then gives back a reduced part of the
  // overshoot. Dragged 50 past in a view of 100, the offset is -50 and the content ends up about
  // 21.6 past.
  position += offset;
  if (_movementType == MovementType::Elastic) {
    Bounds view, content;
    GetBounds(view, content);
    for (int axis = 0; axis < 2; ++axis) {
      if (Axis(offset, axis) != 0.0f) {
        Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view.Size(), axis));
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
  // The velocity is kept, so Update can go on from the speed of the drag.
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || _content == nullptr) return;
  // A notch away from the player (positive) brings the top (or left) part into view.
  Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
  // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel still
  // scrolls a vertical list.
  if (_vertical && !_horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (_horizontal && !_vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
  // Elastic content may pass the edge here; Update then springs it back.
  if (_movementType == MovementType::Clamped) {
    position += CalculateOffset(position - _content->AnchoredPosition());
  }
  SetContentAnchoredPosition(position);
  NotifyIfMoved();
}

void ScrollRect::Update() {
  if (_content == nullptr) return;
  const float dt = GetTime().UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  // During a drag the pointer alone places the content. A frame with no elapsed time moves
  // nothing.
  if (!_dragging && dt > 0.0f && (offset != Vector2{} || _velocity != Vector2{})) {
    Vector2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(_velocity, axis);
      // The spring comes before inertia, so an axis past its edge is pulled back even with inertia
      // off.
      if (_movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
        const float now = Axis(position, axis);
        Axis(position, axis) = SmoothDamp(now, now + Axis(offset, axis), speed, _elasticity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
      } else if (_inertia) {
        // Raising the rate to the elapsed time makes the slowdown independent of frame rate: with
        // a rate of 0.25, half a second halves the speed.
        speed *= std::pow(_decelerationRate, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        Axis(position, axis) += speed * dt;
      } else {
        speed = 0.0f;
      }
    }
    if (_movementType == MovementType::Clamped) {
      position += CalculateOffset(position - _content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  // Must run before NotifyIfMoved, which overwrites _previous with the current position and would
  // make the distance moved zero.
  if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
    const Vector2 moved = (_content->AnchoredPosition() - _previous) / dt;
    // Blends in the new speed to even out jerky input: a 0.02 s frame counts for 0.2, and one of
    // 0.1 s or longer replaces the old speed entirely.
    _velocity = Vector2::Lerp(_velocity, moved, std::min(1.0f, dt * 10.0f));
  }
  NotifyIfMoved();
}

void ScrollRect::OnDisable() {
  // Drops the drag, so enabling the component again neither resumes it nor lets the content coast.
  _dragging = false;
  _velocity = {};
}

void ScrollRect::NotifyIfMoved() {
  if (_content == nullptr) return;
  const Vector2 now = _content->AnchoredPosition();
  if (_hasPrevious && now == _previous) return;
  // The first call only records a starting position and raises no event.
  const bool first = !_hasPrevious;
  // Stored before the event goes out, so a handler that moves the content is compared with the new
  // position.
  _previous = now;
  _hasPrevious = true;
  if (!first) _onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace hs
