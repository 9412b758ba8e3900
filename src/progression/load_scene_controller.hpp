#pragma once
// Runs the "Loading" scene: fades the logo in over kLogoFadeSeconds, loads the scene "Game" in
// the background with activation held back, and lets it activate once the load is ready and at
// least kMinimumSeconds of game time have passed since this controller's first frame, whichever
// is later. Once the game scene is active it destroys its own object.
//
// Singleton like the other controllers (a duplicate destroys its own object). It survives the
// scene switch only to see the switch happen and remove itself, so it must sit on a root object
// of its own: the logo and the rest of the loading scene go with the switch.
//
// "Ready" means the background load reached kReadyProgress and, when given, `preparationReady`
// returns true: work the game scene needs that the loading scene does in the background (for
// example sounds synthesised on a worker thread). It is polled once per frame on the main thread.

#include <functional>
#include <memory>

#include "host/core/component_handle.hpp"
#include "host/core/routine.hpp"
#include "host/core/singleton_component.hpp"

namespace hs {

class Image;
class SceneLoadOperation;

class LoadSceneController : public SingletonComponent<LoadSceneController> {
 public:
  static constexpr float kLogoFadeSeconds = 1.1f;
  static constexpr float kMinimumSeconds = 4.1f;
  static constexpr float kReadyProgress = 0.9f;
  static constexpr const char* kGameSceneName = "Game";

  explicit LoadSceneController(Image& logo, std::function<bool()> preparationReady = {});

  void Awake() override;
  void Start() override;

  bool TimerDone() const { return _timerDone; }
  // Null before the first frame.
  const SceneLoadOperation* LoadOperation() const { return _loadOperation.get(); }

 private:
  Routine LoadSequence();
  Routine TimerSequence();
  bool LoadReady() const;

  ComponentHandle<Image> _logo;
  std::function<bool()> _preparationReady;
  std::shared_ptr<SceneLoadOperation> _loadOperation;
  bool _timerDone = false;
};

}  // namespace hs
