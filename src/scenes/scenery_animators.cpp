#include "scenes/scenery_animators.hpp"

#include <vector>

#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "host/animation/state_machine_behaviour.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/motion/easing.hpp"
#include "host/motion/tweens.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

namespace {

using If = AnimatorController::ConditionMode;

constexpr const char* kGameStart = "gameStart";

std::vector<SpriteRenderer*> SpritesOf(SceneObject& object) {
  std::vector<SpriteRenderer*> sprites;
  object.GetComponentsInChildren(sprites, /*includeInactive=*/true);
  return sprites;
}

// Entering the state tints every sprite of the animator's object and below to `tint`, each
// keeping its own alpha, from wherever its colour is (a tint under way is taken over).
class TintSprites final : public StateMachineBehaviour {
 public:
  explicit TintSprites(Color tint) : _tint(tint) {}
  void OnStateEnter(Animator& animator) override {
    // The list is kept, so a tint on every trip to and from the main menu allocates nothing.
    _sprites.clear();
    animator.Object().GetComponentsInChildren(_sprites, /*includeInactive=*/true);
    for (SpriteRenderer* sprite : _sprites) {
      Tweens::Kill(*sprite);
      const Color to = _tint.WithAlpha(sprite->GetColor().a);
      Tweens::To<Color>(
          *sprite, [sprite] { return sprite->GetColor(); },
          [sprite](Color c) { sprite->SetColor(c); }, to, SceneryAnimators::kTintSeconds)
          .SetUpdate(true);
    }
  }

 private:
  Color _tint;
  std::vector<SpriteRenderer*> _sprites;
};

// Entering the state slides the animator's rect to the anchored height `y`.
class SlideRect final : public StateMachineBehaviour {
 public:
  SlideRect(float y, Ease ease) : _y(y), _ease(ease) {}
  void OnStateEnter(Animator& animator) override {
    RectTransform* rect = animator.Object().Rect();
    if (rect == nullptr) return;
    Tweens::Kill(animator.Object());
    UITweens::AnchorPosY(*rect, _y, SceneryAnimators::kSlideSeconds).SetEase(_ease).SetUpdate(true);
  }

 private:
  float _y;
  Ease _ease;
};

// Two states, the first the default, swapped by the bool "gameStart".
AnimatorController::Description GameStartPair(const char* rest, const char* alive,
                                              std::shared_ptr<StateMachineBehaviour> toRest,
                                              std::shared_ptr<StateMachineBehaviour> toAlive) {
  return {
      .parameters = {{kGameStart}},
      .states = {{.name = rest, .behaviours = {std::move(toRest)}},
                 {.name = alive, .behaviours = {std::move(toAlive)}}},
      .transitions = {{.from = rest, .to = alive, .conditions = {{kGameStart, If::IsTrue}}},
                      {.from = alive, .to = rest, .conditions = {{kGameStart, If::IsFalse}}}},
      .defaultState = rest,
  };
}

AnimatorController::Description BackgroundDescription() {
  return GameStartPair("Dusk", "Lit", std::make_shared<TintSprites>(SceneryAnimators::kDuskTint),
                       std::make_shared<TintSprites>(Color::White()));
}

AnimatorController::Description TopBarDescription() {
  return GameStartPair("Hidden", "Shown",
                       std::make_shared<SlideRect>(SceneryAnimators::kTopBarHiddenY, Ease::InBack),
                       std::make_shared<SlideRect>(0.0f, Ease::OutBack));
}

}  // namespace

std::shared_ptr<const AnimatorController> SceneryAnimators::Background() {
  static AnimatorController::SharedCache cache;
  return AnimatorController::BuildShared(cache, "SceneryAnimators.Background",
                                         BackgroundDescription);
}

std::shared_ptr<const AnimatorController> SceneryAnimators::TopBar() {
  static AnimatorController::SharedCache cache;
  return AnimatorController::BuildShared(cache, "SceneryAnimators.TopBar", TopBarDescription);
}

void SceneryAnimators::RestBackground(SceneObject& background) {
  for (SpriteRenderer* sprite : SpritesOf(background)) {
    sprite->SetColor(kDuskTint.WithAlpha(sprite->GetColor().a));
  }
}

void SceneryAnimators::RestTopBar(SceneObject& topBar) {
  if (RectTransform* rect = topBar.Rect()) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, kTopBarHiddenY});
  }
}

}  // namespace hs
