/*
 * Keeps a number within a range and maps it to and from a position along a track. Pointer input
 * goes through UpdateDrag, which turns a screen point into a 0..1 share of the track; that share,
 * like values set from code, ends in Set, which clamps, stores, moves the parts and then tells
 * listeners. Reversed directions are flipped once on the way in and once on the way out, so the
 * stored value never depends on direction.
 */
#include "host/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/scene_object.hpp"

namespace hs {

void Slider::SetFillRect(RectTransform* fill) {
  _fill = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handle = handle;
  UpdateVisuals();
}

RectTransform* Slider::TrackRect() const {
  const RectTransform* part = _handle != nullptr ? _handle : _fill;
  if (part == nullptr) return nullptr;
  SceneObject* parent = part->Object().Parent();
  return parent != nullptr ? parent->Rect() : nullptr;
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
  _minValue = std::min(minValue, maxValue);
  _maxValue = std::max(minValue, maxValue);
  // Fits the held value to the new range: 0.8 under a range of 0 to 0.5 becomes 0.5 and listeners
  // hear it. Even an unchanged value needs this call, because its place along the track has moved.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
}

bool Slider::Vertical() const {
  return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
}

bool Slider::Reversed() const {
  return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::Clamp(float value) const {
  value = std::clamp(value, _minValue, _maxValue);
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  // An empty range would divide by zero, so it reads as the start.
  if (_maxValue <= _minValue) return 0.0f;
  return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float normalized) {
  if (!std::isfinite(normalized)) return;
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
  // NaN would pass through the clamp and compare unequal to everything, itself included, so each
  // later call would look like a change. Infinities go on and clamp to an end of the range.
  if (std::isnan(value)) return;
  const float clamped = Clamp(value);
  const bool changed = clamped != _value;
  _value = clamped;
  // The value and the parts are up to date before listeners run, so one that reads the slider sees
  // the new state.
  UpdateVisuals();
  if (changed && notify) _onValueChanged.Invoke(_value);
}

bool Slider::TrackPointFor(float normalized, Vector2& screen) const {
  const RectTransform* track = TrackRect();
  if (track == nullptr) return false;
  const DrawRect r = track->Rect();
  float along = std::clamp(normalized, 0.0f, 1.0f);
  if (Reversed()) along = 1.0f - along;
  const Vector3 local = Vertical() ? Vector3{r.x + r.width * 0.5f, r.y + r.height * along, 0.0f}
                                   : Vector3{r.x + r.width * along, r.y + r.height * 0.5f, 0.0f};
  screen = track->Object().TransformPoint(local).XY();
  return true;
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  data.useDragThreshold = false;
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Clears the last grab's offset; a press on the bare track then puts the value right under the
  // pointer.
  _offset = 0.0f;
  const RectTransform* track = TrackRect();
  if (_handle != nullptr && track != nullptr && _handle->ContainsScreenPoint(data.position)) {
    Vector2 grab, centre;
    const DrawRect h = _handle->Rect();
    const Vector3 middle = _handle->Object().TransformPoint(
        {h.x + h.width * 0.5f, h.y + h.height * 0.5f, 0.0f});
    // Both points are taken into the track's space because UpdateDrag subtracts the offset there.
    // With the handle's centre at 40 and the grab at 43 the offset is 3, and a drag to 53 counts
    // as 50.
    if (track->ScreenPointToLocalPoint(data.position, grab) &&
        track->ScreenPointToLocalPoint(middle.XY(), centre)) {
      _offset = Vertical() ? grab.y - centre.y : grab.x - centre.x;
    }
    return;
  }
  UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data.position);
}

void Slider::UpdateDrag(Vector2 screen) {
  const RectTransform* track = TrackRect();
  Vector2 local;
  if (track == nullptr || !track->ScreenPointToLocalPoint(screen, local)) return;
  const DrawRect r = track->Rect();
  const float length = Vertical() ? r.height : r.width;
  // Written as a negation so that a NaN length is turned away along with zero and negative ones.
  if (!(length > 0.0f)) return;
  // Measured from the rect's low edge, which need not be 0. On a track from -100 to 100, a local
  // 50 with no offset gives 150 / 200 = 0.75, or 0.25 when reversed.
  const float from = Vertical() ? local.y - r.y : local.x - r.x;
  float normalized = std::clamp((from - _offset) / length, 0.0f, 1.0f);
  if (Reversed()) normalized = 1.0f - normalized;
  SetNormalizedValue(normalized);
}

void Slider::UpdateVisuals() {
  // Here n is measured from the left or bottom edge. A normalised 0.25 running right to left gives
  // 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75.
  const float n = Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
  const bool vertical = Vertical();
  if (_fill != nullptr) {
    Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    if (Reversed()) {
      (vertical ? min.y : min.x) = n;
    } else {
      (vertical ? max.y : max.x) = n;
    }
    if (_fill->AnchorMin() != min || _fill->AnchorMax() != max) _fill->SetAnchors(min, max);
  }
  if (_handle != nullptr) {
    Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    (vertical ? min.y : min.x) = n;
    (vertical ? max.y : max.x) = n;
    if (_handle->AnchorMin() != min || _handle->AnchorMax() != max) _handle->SetAnchors(min, max);
  }
}

}  // namespace hs
