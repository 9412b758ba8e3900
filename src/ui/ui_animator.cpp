/*
 * Moves or scales a screen's content in and out, either through tweens or at once, and lends the
 * one shared background to the screen being shown. Awake takes the background from the screen
 * controller and picks the content child; the display and hide methods then work on those handles
 * and do nothing when the object is gone. Each content transition first kills the running ones, so
 * two never pull at the same content. The background has its own pair of methods, which the
 * content methods do not call.
 */
#include "ui/ui_animator.hpp"

#include "host/ui/button.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"
#include "host/ui/ui_tweens.hpp"
#include "ui/ui_controller.hpp"

namespace hs {

namespace {

constexpr Vector3 kNormalScale{1.0f, 1.0f, 1.0f};
constexpr Vector3 kNoScale{0.0f, 0.0f, 0.0f};
constexpr Vector3 kBigScale{2.0f, 2.0f, 1.0f};
constexpr Vector3 kCentre{0.0f, 0.0f, 0.0f};

// Offsets are from the centre with y upwards, so TopToCenter starts at (0, kOffscreen). Types that
// do not slide give the centre.
Vector3 SlideStart(UIAnimator::DisplayAnimationType type) {
  const float d = UIAnimator::kOffscreen;
  switch (type) {
    case UIAnimator::DisplayAnimationType::TopToCenter:
      return {0.0f, d, 0.0f};
    case UIAnimator::DisplayAnimationType::RightToCenter:
      return {d, 0.0f, 0.0f};
    case UIAnimator::DisplayAnimationType::BottomToCenter:
      return {0.0f, -d, 0.0f};
    case UIAnimator::DisplayAnimationType::LeftToCenter:
      return {-d, 0.0f, 0.0f};
    default:
      return kCentre;
  }
}

Vector3 SlideEnd(UIAnimator::HideAnimationType type) {
  const float d = UIAnimator::kOffscreen;
  switch (type) {
    case UIAnimator::HideAnimationType::CenterToTop:
      return {0.0f, d, 0.0f};
    case UIAnimator::HideAnimationType::CenterToRight:
      return {d, 0.0f, 0.0f};
    case UIAnimator::HideAnimationType::CenterToBottom:
      return {0.0f, -d, 0.0f};
    case UIAnimator::HideAnimationType::CenterToLeft:
      return {-d, 0.0f, 0.0f};
    default:
      return kCentre;
  }
}

}  // namespace

UIAnimator::UIAnimator() : UIAnimator(Config{}) {}
UIAnimator::UIAnimator(Config config) : _config(config) {}

void UIAnimator::Awake() {
  if (UIController* controller = UIController::Instance) {
    if (RectTransform* background = controller->UIBackgroundRect()) {
      _background = background->Object().Handle();
      _backgroundButton = ComponentHandle<Button>(background->Object().GetComponent<Button>());
    }
  } else {
    // Without a controller the background handles stay empty and the background methods return
    // early; the content is still taken below.
    Debug::LogError("UIAnimator on \"" + Object().Name() +
                    "\": there is no screen controller; create it before the screens.");
  }
  TakeContent();
}

// The first child, passing over the shared background while it is parented here (it is placed
// first so that it draws beneath the content).
void UIAnimator::TakeContent() {
  SceneObject* first = Object().GetChild(0);
  // Once a screen has shown the background, that is child 0 and the content is child 1. A child
  // without a rect transform leaves the handle empty.
  if (first != nullptr && first == _background.Get()) first = Object().GetChild(1);
  _content = first != nullptr && first->Rect() != nullptr ? first->Handle() : ObjectHandle{};
}

RectTransform* UIAnimator::Content() const {
  SceneObject* content = _content.Get();
  return content != nullptr ? content->Rect() : nullptr;
}

bool UIAnimator::IsAnimating() const {
  for (const TweenHandle& tween : _transitions) {
    if (tween.IsActive()) return true;
  }
  return false;
}

void UIAnimator::KillTransitions() {
  for (TweenHandle& tween : _transitions) {
    // Emptying each handle frees its slot for Track, which takes the first inactive one.
    tween.Kill(false);
    tween = {};
  }
}

void UIAnimator::Track(TweenHandle tween) {
  tween.SetUpdate(true);
  for (TweenHandle& slot : _transitions) {
    if (!slot.IsActive()) {
      slot = tween;
      return;
    }
  }
}

void UIAnimator::DisplayAnimation() {
  KillTransitions();
  RectTransform* content = Content();
  if (content == nullptr) return;
  // An earlier scaling hide may have left the content at zero scale, where a slide would not be
  // seen.
  content->SetLocalScale(kNormalScale);
  switch (_config.displayAnimation) {
    case DisplayAnimationType::TopToCenter:
    case DisplayAnimationType::RightToCenter:
    case DisplayAnimationType::BottomToCenter:
    case DisplayAnimationType::LeftToCenter:
      // The content is put at its starting point before the tween is made, so it comes in from off
      // screen wherever it was left.
      content->SetAnchoredPosition3D(SlideStart(_config.displayAnimation));
      Track(UITweens::AnchorPos3D(*content, kCentre, _config.displayDuration)
                .SetEase(_config.displayEase));
      break;
    case DisplayAnimationType::ScaleSmallToNormalAtCenter:
    case DisplayAnimationType::ScaleBigToNormalAtCenter:
      // An earlier sliding hide may have left the content off screen, so it is centred before it
      // scales.
      content->SetAnchoredPosition3D(kCentre);
      content->SetLocalScale(
          _config.displayAnimation == DisplayAnimationType::ScaleSmallToNormalAtCenter ? kNoScale
                                                                                       : kBigScale);
      Track(Tweens::LocalScale(content->Object(), kNormalScale, _config.displayDuration)
                .SetEase(_config.hideEase));
      break;
  }
}

void UIAnimator::HideAnimation() {
  KillTransitions();
  RectTransform* content = Content();
  if (content == nullptr) return;
  switch (_config.hideAnimation) {
    case HideAnimationType::CenterToTop:
    case HideAnimationType::CenterToRight:
    case HideAnimationType::CenterToBottom:
    case HideAnimationType::CenterToLeft:
      // No start is set: the content leaves from wherever it stands, even halfway through a
      // display that was just killed.
      Track(UITweens::AnchorPos3D(*content, SlideEnd(_config.hideAnimation), _config.hideDuration)
                .SetEase(_config.hideEase));
      break;
    case HideAnimationType::ScaleNormalToSmallAtCenter:
      Track(Tweens::LocalScale(content->Object(), kNoScale, _config.hideDuration)
                .SetEase(_config.hideEase));
      break;
    case HideAnimationType::ScaleNormalToBigAtCenter:
      Track(Tweens::LocalScale(content->Object(), kBigScale, _config.hideDuration)
                .SetEase(_config.hideEase));
      // Growing alone would leave the content visible at double size. This second tween waits out
      // the first and then, with no duration of its own, drops the scale to zero. The pair takes
      // two tracking slots.
      Track(Tweens::LocalScale(content->Object(), kNoScale, 0.0f)
                .SetEase(_config.hideEase)
                .SetDelay(_config.hideDuration));
      break;
  }
}

void UIAnimator::DisplayBackgroundAnimation() {
  SceneObject* background = _background.Get();
  if (background == nullptr) return;
  // The background becomes a child of this screen, and as first sibling it draws beneath the
  // content. TakeContent relies on that position when it passes over it.
  background->SetParent(&Object(), true);
  background->SetAsFirstSibling();
  if (Button* button = _backgroundButton.Get()) button->SetInteractable(true);
  if (RectTransform* rect = background->Rect()) rect->SetAnchoredPosition({0.0f, 0.0f});
}

void UIAnimator::HideBackgroundAnimation() {
  SceneObject* background = _background.Get();
  if (background == nullptr) return;
  // The background stays a child of this screen while hidden; it is only moved down out of view,
  // with its button switched off.
  if (Button* button = _backgroundButton.Get()) button->SetInteractable(false);
  if (RectTransform* rect = background->Rect()) rect->SetAnchoredPosition({0.0f, -kOffscreen});
}

void UIAnimator::DisplayUI() {
  KillTransitions();
  // Children may have changed since Awake, so the content is picked again before it is placed.
  TakeContent();
  if (RectTransform* content = Content()) content->SetAnchoredPosition3D(kCentre);
}

void UIAnimator::HideUI() {
  KillTransitions();
  TakeContent();
  if (RectTransform* content = Content()) {
    // Off screen is a position here, not a deactivation: the object stays active, and DisplayUI
    // brings it back by centring it.
    content->SetAnchoredPosition3D({0.0f, -kOffscreen, 0.0f});
  }
}

void UIAnimator::DisplayUIAndHideOthers() {
  // The controller is looked up among the parents, not through the shared instance. Hiding comes
  // first, so that this screen is centred last even if it was among those hidden; without a
  // controller it is simply shown.
  if (UIController* controller = Object().GetComponentInParent<UIController>(true)) {
    controller->HideAllUI();
  }
  DisplayUI();
}

}  // namespace hs
