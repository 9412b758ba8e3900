#pragma once
// Runs the "Loading" scene: fades the logo in over kLogoFadeSeconds, loads the scene "Game" in
// the background with activation held back, and lets it activate once the load is ready (progress
// at 0.9) and at least kMinimumSeconds of game time have passed, whichever is later. Then it
// destroys its own object. Singleton like the other controllers (a duplicate destroys itself),
// but it is not kept across the scene switch.

#include <memory>
#include <string>

#include "host/routine.hpp"
#include "host/singleton_component.hpp"

namespace hs {

class SceneLoadOperation;

class LoadSceneController : public SingletonComponent<LoadSceneController> {
 public:
  static constexpr float kLogoFadeSeconds = 1.1f;
  static constexpr float kMinimumSeconds = 4.1f;
  static constexpr float kReadyProgress = 0.9f;
  static constexpr const char* kGameSceneName = "Game";

  // `logo` is the object whose image fades in; it must outlive this controller (same scene).
  explicit LoadSceneController(SceneObject& logo);

  void Awake() override;
  void Start() override;

  bool TimerDone() const { return _timerDone; }
  // The logo's opacity now, 0..1.
  float LogoAlpha() const;

 private:
  Routine LoadSequence();
  Routine TimerSequence();
  void SetLogoAlpha(float alpha);

  SceneObject& _logo;
  std::shared_ptr<SceneLoadOperation> _loadOperation;
  bool _timerDone = false;
  float _logoAlpha = 0.0f;
};

}  // namespace hs
