#include "screens/ui_view_counter.hpp"

#include <cmath>
#include <cstdint>

#include "host/ui/text.hpp"
#include "host/core/time.hpp"
#include "util/number_text.hpp"

namespace hs {

namespace {

// Truncates toward zero; values beyond the int range (float rounding near the ends) clamp.
int TruncateToInt(float value) {
  const double truncated = std::trunc(static_cast<double>(value));
  if (!(truncated > -2147483648.0)) return INT32_MIN;
  if (truncated >= 2147483647.0) return INT32_MAX;
  return static_cast<int>(truncated);
}

}  // namespace

UIViewCounter::UIViewCounter(const Text* label) : _label(label) {}

void UIViewCounter::Start() {
  if (_counting) return;  // a count asked for before the first frame keeps going
  Show(FollowedValue());
}

void UIViewCounter::Count(float duration) {
  _counting = false;  // a running count stops where it stands
  const int target = FollowedValue();
  if (!(duration > 0.0f) || !IsActiveAndEnabled()) {
    Show(target);  // the same as a count's first step with nothing to count over
    return;
  }
  _counting = true;
  _start = _amount;
  _target = target;
  _duration = duration;
  _elapsed = 0.0f;
  _startFrame = GetTime().FrameCount();
  Show(_start);
}

void UIViewCounter::Update() {
  if (!_counting || GetTime().FrameCount() == _startFrame) return;
  _elapsed += GetTime().DeltaTime();
  if (!(_elapsed < _duration)) {
    Finish();
    return;
  }
  const float from = static_cast<float>(_start);
  const float span = static_cast<float>(_target) - from;
  Show(TruncateToInt(from + span * _elapsed / _duration));
}

void UIViewCounter::OnDisable() {
  if (_counting) Finish();
}

void UIViewCounter::Finish() {
  _counting = false;
  Show(_target);
}

void UIViewCounter::Show(int amount) {
  _amount = amount;
  Text* label = _label.Get();
  if (label == nullptr) return;
  _buffer.clear();
  NumberText::AppendCommaNumber(_buffer, amount);
  label->SetText(_buffer);
}

}  // namespace hs
