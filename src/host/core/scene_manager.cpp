/*
 * Keeps a table of named build functions and carries out scene switches. A load request only
 * records a table index and a mode in the pending fields; ProcessPending picks them up and hands
 * the index to Activate, which clears the old objects and runs the build. There is one set of
 * pending fields, so a newer request overwrites the older one.
 */
#include "host/core/scene_manager.hpp"

#include <algorithm>
#include <utility>

#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

void SceneManager::RegisterScene(std::string name, SceneBuilder build) {
  const int existing = Find(name);
  if (existing >= 0) {
    // Replacing in place keeps the index, so a pending load of this name stays valid and runs the
    // new function.
    _scenes[static_cast<std::size_t>(existing)].build = std::move(build);
    return;
  }
  _scenes.push_back({std::move(name), std::move(build)});
}

bool SceneManager::HasScene(std::string_view name) const {
  return Find(name) >= 0;
}

int SceneManager::Find(std::string_view name) const {
  for (std::size_t i = 0; i < _scenes.size(); ++i) {
    if (_scenes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::LoadScene(std::string_view name) {
  const int scene = Find(name);
  if (scene < 0) {
    LogStream::LogError("Scene '" + std::string(name) + "' is not registered.");
    return;
  }
  if (_pending) _pending->_abandoned = true;
  _pending = nullptr;
  _pendingScene = scene;
  _pendingSync = true;
  if (!_engine.InFrame()) ProcessPending();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int scene = Find(name);
  if (scene < 0) {
    LogStream::LogError("Scene '" + std::string(name) + "' is not registered.");
    return nullptr;
  }
  if (_pending) _pending->_abandoned = true;
  _pending = std::make_shared<SceneLoadOperation>();
  _pendingScene = scene;
  _pendingSync = false;
  _requestFrame = _engine.GetTime().FrameCount();
  return _pending;
}

void SceneManager::ProcessPending() {
  // During a build the request stays pending, so the scene under construction is not torn down
  // from inside its own build function.
  if (_pendingScene < 0 || _engine._buildDepth > 0) return;
  const int scene = _pendingScene;
  if (_pendingSync) {
    // Cleared before Activate, so a load requested during the switch survives as a new request.
    _pendingScene = -1;
    _pendingSync = false;
    Activate(scene);
    return;
  }
  // The load itself is instant here (scenes are built by code); it reports ready a frame later.
  if (_engine.GetTime().FrameCount() > _requestFrame) {
    // Asked for in frame 10, a load still reads 0 at that frame's switch point and 0.9 in frame
    // 11.
    _pending->_progress = std::max(_pending->_progress, 0.9f);
  }
  if (_pending->_progress < 0.9f || !_pending->_allowActivation) return;
  // Moving the pointer out empties _pending, so a load requested by the build cannot mark this
  // operation abandoned.
  std::shared_ptr<SceneLoadOperation> op = std::move(_pending);
  _pendingScene = -1;
  Activate(scene);
  op->_progress = 1.0f;
  op->_done = true;
}

void SceneManager::Activate(int scene) {
  _engine.DestroySceneObjects();
  // A copy: the build may register scenes and move the table.
  const Scene chosen = _scenes[static_cast<std::size_t>(scene)];
  _activeScene = chosen.name;
  {
    Engine::BuildScope scope(_engine);
    Engine::Guarded("Scene " + chosen.name, "Build", [&] { chosen.build(_engine); });
  }
  _engine.MarkLevelLoaded();
}

}  // namespace hs
