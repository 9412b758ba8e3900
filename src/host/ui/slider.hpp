#pragma once
// A value on a track, set by dragging along it or pressing anywhere on it (the options
// screen's volume sliders).
//
// Parts, both optional, chosen by whoever builds the slider:
//   fill rect    stretched from the track's start to the value (its anchors are set)
//   handle rect  at the value along the track, spanning the track across (its anchors are set)
// The track is the parent of the handle (or of the fill when there is no handle). A press on
// the track jumps the value to the point under the pointer; a press on the handle keeps its
// offset from the handle's centre, so grabbing the handle does not jump it. Drags move the
// value from the first movement on (a slider takes no drag threshold).
//
// Value: within MinValue..MaxValue (0..1 unless set), rounded when WholeNumbers;
// NormalizedValue is 0..1 along the Direction. OnValueChanged is told every change of the
// value (SetValueWithoutNotify tells nobody). Not interactable: presses and drags do nothing.

#include "host/core/component_handle.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/selectable.hpp"
#include "host/ui/ui_event.hpp"

namespace hs {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using SliderEvent = UiEvent<float>;

  RectTransform* FillRect() const { return _fill; }
  void SetFillRect(RectTransform* fill);
  RectTransform* HandleRect() const { return _handle; }
  void SetHandleRect(RectTransform* handle);
  // The rect presses and drags are measured in: the handle's parent, else the fill's; null
  // without parts.
  RectTransform* TrackRect() const;

  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float minValue, float maxValue);  // swapped when given the wrong way round
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

  float Value() const { return _value; }
  void SetValue(float value);  // clamped (and rounded); NaN is ignored
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  SliderEvent& OnValueChanged() { return _onValueChanged; }

  // The screen point on the track that stands for normalised value `normalized` (the middle
  // across it); false without a track.
  bool TrackPointFor(float normalized, Vector2& screen) const;

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 private:
  bool Vertical() const;
  bool Reversed() const;
  float Clamp(float value) const;
  void Set(float value, bool notify);
  // Sets the value from a pointer at `screen`, minus the grab offset.
  void UpdateDrag(Vector2 screen);
  void UpdateVisuals();

  RectTransform* _fill = nullptr;
  RectTransform* _handle = nullptr;
  Direction _direction = Direction::LeftToRight;
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  float _offset = 0.0f;  // track units along the axis, from the handle's centre to the grab
  SliderEvent _onValueChanged;
};

}  // namespace hs
