#pragma once
// A background scene load with held activation. Progress climbs to 0.9 in the frame after the
// load was asked for and stays there until AllowSceneActivation is true; the switch then happens
// at the scene-switch point of that frame (after deferred destroys), after which progress is 1
// and IsDone() is true.

namespace hs {

class SceneLoadOperation {
 public:
  float Progress() const { return _progress; }  // 0..1
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  // False when a later load replaced this one before it activated; it will never finish.
  bool IsAbandoned() const { return _abandoned; }

 private:
  friend class SceneManager;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowActivation = true;
  bool _abandoned = false;
};

}  // namespace hs
