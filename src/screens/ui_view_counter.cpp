#include "screens/ui_view_counter.hpp"

#include <cmath>
#include <cstdint>

#include "host/engine.hpp"
#include "host/text.hpp"
#include "host/time.hpp"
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
  if (IsCounting()) return;  // a count asked for before the first frame keeps going
  Show(FollowedValue());
}

// Deactivation ends the routine before this is called; the flag says a count was cut short.
void UIViewCounter::OnDisable() {
  if (!_counting) return;
  StopRoutine(_count);
  _count = {};
  _counting = false;
  Show(_target);
}

void UIViewCounter::Count(float duration) {
  if (_counting) {
    StopRoutine(_count);
    _count = {};
    _counting = false;
  }
  const int target = FollowedValue();
  _target = target;
  if (!(duration > 0.0f) || !IsActiveAndEnabled()) {
    Show(target);  // the same as a count's first step with nothing to count over
    return;
  }
  _counting = true;
  _count = StartRoutine(CountToTarget(target, duration));
}

Routine UIViewCounter::CountToTarget(int targetAmount, float duration) {
  const int start = _amount;
  const float from = static_cast<float>(start);
  const float span = static_cast<float>(targetAmount) - from;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    Show(TruncateToInt(from + span * elapsed / duration));
    co_await WaitFrame{};
    elapsed += GetTime().DeltaTime();
  }
  Show(targetAmount);
  _counting = false;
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
