/*
 * Plays a pooled label's float-and-fade and hands the label back to the Text pool when it ends.
 * StartAnimationAndPool first cancels what is left of an earlier run, then starts a routine that
 * launches the move, scale and alpha tweens together and waits out the same duration. The routine
 * handle doubles as the record of a pending return: IsAnimating reads it, and both stopping and
 * finishing clear it.
 */
#include "world/floating_text.hpp"

#include "host/core/random.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/routine_scheduler.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/text.hpp"
#include "host/motion/tweens.hpp"
#include "world/pool_controller.hpp"

namespace hs {

namespace {

constexpr float kRise = 30.0f;          // canvas units
constexpr float kRandomSpread = 30.0f;  // canvas units either side of the parent's origin
constexpr float kEndScale = 1.1f;
constexpr float kUpSeconds = 1.0f;
constexpr float kRandomUpSeconds = 0.5f;

}  // namespace

void UITextMiscAnimateAndPool::Awake() {
  _rectTransform = RectTransform::Of(Object());
  _text = GetComponent<Text>();
}

bool UITextMiscAnimateAndPool::IsAnimating() const {
  return GetEngine().Routines().IsRunning(_sequence);
}

void UITextMiscAnimateAndPool::StartAnimationAndPool(AnimationType animationType) {
  _animation = animationType;
  StopAnimation();
  _sequence = StartRoutine(AnimateAndPool(animationType));
}

void UITextMiscAnimateAndPool::StopAnimation() {
  if (!_sequence.IsNull()) StopRoutine(_sequence);
  _sequence = {};
  KillTweens();
}

void UITextMiscAnimateAndPool::KillTweens() {
  Tweens::Kill(Object());
}

Routine UITextMiscAnimateAndPool::AnimateAndPool(AnimationType animationType) {
  const bool up = animationType == AnimationType::PositionToUp;
  const float seconds = up ? kUpSeconds : kRandomUpSeconds;
  if (_rectTransform != nullptr) {
    RectTransform* rect = _rectTransform;
    Vector3 end;
    if (up) {
      const Vector2 at = rect->AnchoredPosition();
      // A label at (40, 10) ends at (40, 40).
      end = {at.x, at.y + kRise, 0.0f};
    } else {
      // The end point ignores where the label starts: from x 200 it still drifts to an x between
      // -30 and 30.
      end = {GetRandom().Range(-kRandomSpread, kRandomSpread), kRise, 0.0f};
    }
    Tweens::To<Vector3>(
        Object(), [rect] { return rect->AnchoredPosition3D(); },
        [rect](Vector3 v) { rect->SetAnchoredPosition3D(v); }, end, seconds);
    Tweens::LocalScale(Object(), kEndScale, seconds);
  }
  if (_text != nullptr) {
    Text* text = _text;
    Tweens::Float(
        *text, [text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, 0.0f,
        seconds);
  }
  co_await WaitSeconds{seconds};
  // Cleared before the return, so StopAnimation on the label's next use has no finished routine to
  // stop.
  _sequence = {};
  if (PoolController* pools = PoolController::Instance) {
    pools->ReturnPooledObject(PoolController::PoolType::Text, Object());
  }
}

}  // namespace hs
