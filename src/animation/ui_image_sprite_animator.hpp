#pragma once
// A sprite swap of its own image: for Duration the resting sprite shows, then AnimationSprite
// for Duration, then the resting one again for the rest (defaults: 0.4 s, 0.4 s, then 1 s: the
// animation sprite shows 0.4 s in every 1.8 s). The timing rides on two colour tweens to the
// resting colour, which change nothing visible; the swaps are their completions. The image,
// its resting sprite and colour are taken at Awake; without an image the member logs and does
// not start.

#include "animation/timed_animator.hpp"
#include "host/core/component_handle.hpp"
#include "host/services/sprite.hpp"
#include "util/color.hpp"

namespace hs {

class Image;

class UIImageSpriteAnimator : public TimedAnimator {
 public:
  UIImageSpriteAnimator() : TimedAnimator(Ease::OutSine, 0.4f, 1.0f) {}

  SpriteId GetAnimationSprite() const { return _animationSprite; }
  void SetAnimationSprite(SpriteId sprite) { _animationSprite = sprite; }
  SpriteId RestingSprite() const { return _sourceSprite; }

  // The tween callbacks: the image shows the animation sprite / the resting one.
  void AnimationSprite();
  void SourceSprite();

  void Awake() override;

 protected:
  bool CanAnimate() const override;
  void AppendCycle(TweenSequence& sequence) override;
  void AppendRestore(TweenSequence& sequence) override;

 private:
  ComponentHandle<Image> _image;
  SpriteId _animationSprite = kNoSprite;
  SpriteId _sourceSprite = kNoSprite;
  Color _sourceColor = Color::White();
};

}  // namespace hs
