#pragma once
// Moves a screen's content in and out, and shows or hides the shared background under it. The
// content is the first child of the screen object; the screen object itself never moves.
// Positions are the content's anchored positions in canvas units (off-screen places lie 1000
// units from the centre along one axis); scales are local scales.
//
// Every tween runs on real time, so transitions play while the game is paused. Before any
// display or hide animation, and in DisplayUI / HideUI, the content's running transition tweens
// are killed without completing, so a hide right after a display really hides (a collapsed or
// off-screen content takes no taps) and the last request always wins.
//
// DisplayAnimation resets the scale to (1, 1, 1) first, so any display type follows any hide.
// Slides jump to their start point and tween to (0, 0, 0) with the display ease; the scale-ins
// centre the content at once and tween the scale to (1, 1, 1) with the hide ease (as designed).
// Hides are never reset first: slides tween to their end point, the scale-outs to (0, 0, 0)
// or to (2, 2, 1) followed by a vanish to (0, 0, 0) when the growth ends.
//
// Needs UIController::Instance when it is created (it takes the shared background from it).

#include <array>
#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "host/motion/easing.hpp"
#include "host/core/object_handle.hpp"
#include "host/motion/tween_handle.hpp"

namespace hs {

class Button;
class RectTransform;

class UIAnimator : public Component {
 public:
  enum class DisplayAnimationType : std::uint8_t {
    TopToCenter,
    RightToCenter,
    BottomToCenter,
    LeftToCenter,
    ScaleSmallToNormalAtCenter,
    ScaleBigToNormalAtCenter,
  };
  enum class HideAnimationType : std::uint8_t {
    CenterToTop,
    CenterToRight,
    CenterToBottom,
    CenterToLeft,
    ScaleNormalToSmallAtCenter,
    ScaleNormalToBigAtCenter,
  };

  static constexpr float kOffscreen = 1000.0f;  // canvas units from the centre

  // Values set with the scene.
  struct Config {
    DisplayAnimationType displayAnimation = DisplayAnimationType::ScaleSmallToNormalAtCenter;
    HideAnimationType hideAnimation = HideAnimationType::ScaleNormalToSmallAtCenter;
    Ease displayEase = Ease::OutBack;  // the slide-in
    Ease hideEase = Ease::OutBack;     // every hide tween and the scale-ins
    float displayDuration = 0.14f;     // seconds
    float hideDuration = 0.09f;        // seconds
  };

  UIAnimator();
  explicit UIAnimator(Config config);

  void Awake() override;

  void DisplayAnimation();
  void HideAnimation();
  void DisplayBackgroundAnimation();
  void HideBackgroundAnimation();
  // The content to (0, 0, 0) / (0, -1000) at once.
  void DisplayUI();
  void HideUI();
  // The screen controller above this object hides every screen, then this one is shown at once.
  void DisplayUIAndHideOthers();

  const Config& GetConfig() const { return _config; }
  // The first child's rect (null when the screen object has no child with a rect).
  RectTransform* Content() const;
  // A display or hide tween of the content is running.
  bool IsAnimating() const;

 private:
  void TakeContent();
  void KillTransitions();
  void Track(TweenHandle tween);

  Config _config;
  ObjectHandle _background;  // the controller's shared background (its rect)
  ComponentHandle<Button> _backgroundButton;
  ObjectHandle _content;  // the first child (its rect is _uiRect)
  std::array<TweenHandle, 2> _transitions{};
};

}  // namespace hs
