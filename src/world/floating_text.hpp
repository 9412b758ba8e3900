#pragma once
// The floating text label of the Text pool: it rises (or drifts to a random point near its
// parent's anchored origin), grows to 1.1 and fades out, then returns itself to the pool.
//
//   PositionToUp        anchored position to (x, y + 30, 0), scale 1.1, alpha 0 over 1 s;
//                       returned to the pool after 1 s
//   PositionToRandomUp  anchored position to (r, 30, 0) with r uniform in [-30, 30] (absolute,
//                       not an offset), scale 1.1, alpha 0 over 0.5 s; returned after 0.5 s
//
// All on game time with the default ease. StopAnimation stops the pending return and kills the
// label's tweens where they are (without completing them), so a label a return-all takes back
// early rests in its pool as it was, and one taken again never fights the fade of its previous
// use; starting an animation stops the earlier one first.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/routine.hpp"

namespace hs {

class RectTransform;
class Text;

class UITextMiscAnimateAndPool : public Component {
 public:
  enum class AnimationType : std::uint8_t { PositionToUp = 0, PositionToRandomUp = 1 };

  void Awake() override;

  void StartAnimationAndPool(AnimationType animationType);
  void StopAnimation();

  AnimationType Animation() const { return _animation; }
  Text* Label() const { return _text; }
  RectTransform* LabelRect() const { return _rectTransform; }
  // The return to the pool is still pending.
  bool IsAnimating() const;

 private:
  Routine AnimateAndPool(AnimationType animationType);
  // Kills every tween of this label (position, scale, alpha).
  void KillTweens();

  RectTransform* _rectTransform = nullptr;
  Text* _text = nullptr;
  AnimationType _animation = AnimationType::PositionToUp;
  RoutineHandle _sequence;
};

}  // namespace hs
