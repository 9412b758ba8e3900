#pragma once
// Named scenes built by registered functions. Owned by the Engine.
//
// Switching to a scene destroys every root that is not persistent (their components get
// OnDisable and OnDestroy, in hierarchy order), then calls the scene's build function inside a
// build scope (so the new objects' Awake/OnEnable run after the whole scene exists, in creation
// order), then resets TimeSinceLevelLoad. Persistent roots stay, ahead of the new scene's roots.
//
// LoadScene called during a frame switches at the scene-switch point of that frame (after
// deferred destroys, before the draw list); called between frames it switches at once.
// LoadSceneAsync returns an operation (scene_load_operation.hpp); at most one load is pending,
// and a newer request abandons the older one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/scene_load_operation.hpp"

namespace hs {

class Engine;

class SceneManager {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine) : _engine(engine) {}

  // Replaces a scene of the same name.
  void RegisterScene(std::string name, SceneBuilder build);
  bool HasScene(std::string_view name) const;
  // Unknown names are logged as errors and change nothing.
  void LoadScene(std::string_view name);
  // Null (and an error logged) for an unknown name.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
  const std::string& ActiveSceneName() const { return _activeScene; }
  bool IsLoadPending() const { return _pending != nullptr; }

 private:
  friend class Engine;
  struct Scene {
    std::string name;
    SceneBuilder build;
  };

  int Find(std::string_view name) const;  // -1 when absent
  // The engine's scene-switch point; also runs at once for a LoadScene between frames.
  void ProcessPending();
  void Activate(int scene);

  Engine& _engine;
  std::vector<Scene> _scenes;
  std::string _activeScene;
  int _pendingScene = -1;                        // index into _scenes
  std::shared_ptr<SceneLoadOperation> _pending;  // null for a plain LoadScene
  bool _pendingSync = false;
  std::int64_t _requestFrame = 0;
};

}  // namespace hs
