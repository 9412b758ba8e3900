/*
 * Times sprite swaps by the completions of colour tweens. Awake must have found the image before a
 * run can start, and each later use fetches it again through the handle, as it may be gone by
 * then.
 */
#include "animation/ui_image_sprite_animator.hpp"

#include <string>

#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/image.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

void UIImageSpriteAnimator::Awake() {
  _image = ComponentHandle<Image>(Object().GetComponent<Image>());
  if (Image* image = _image.Get()) {
    _sourceSprite = image->Sprite();
    _sourceColor = image->GetColor();
  }
}

bool UIImageSpriteAnimator::CanAnimate() const {
  if (_image.Get() != nullptr) return true;
  Debug::LogWarning("UIImageSpriteAnimator: no image on \"" + Object().Name() + "\".", Object());
  return false;
}

void UIImageSpriteAnimator::AnimationSprite() {
  if (Image* image = _image.Get()) image->SetSprite(_animationSprite);
}

void UIImageSpriteAnimator::SourceSprite() {
  if (Image* image = _image.Get()) image->SetSprite(_sourceSprite);
}

void UIImageSpriteAnimator::AppendCycle(TweenSequence& sequence) {
  Image* image = _image.Get();
  // CanAnimate is checked only at the start of a run; if the image goes later, the cycle stays
  // empty while the timer runs on.
  if (image == nullptr) return;
  // By default the swaps fall 0.4 s and 0.8 s into the 1.8 s cycle.
  sequence.Append(UITweens::Color(*image, _sourceColor, _duration).OnComplete([this] { AnimationSprite(); }))
      .Append(UITweens::Color(*image, _sourceColor, _duration).OnComplete([this] { SourceSprite(); }));
}

void UIImageSpriteAnimator::AppendRestore(TweenSequence& sequence) {
  if (Image* image = _image.Get()) {
    // A cycle killed between its swaps leaves the animation sprite showing, so the restore must
    // set the sprite too.
    sequence.Append(UITweens::Color(*image, _sourceColor, 0.01f).OnComplete([this] { SourceSprite(); }));
  }
}

}  // namespace hs
