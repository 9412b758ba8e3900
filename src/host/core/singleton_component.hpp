#pragma once
// The controllers' single-instance rule.
//
//   class WorldController : public SingletonComponent<WorldController> { ... };
//   WorldController::Instance   // the registered one, or null
//
// Registration happens right before Awake (so at creation, or at first activation of an object
// created inactive). The first one registers; with Persistence::SurviveSceneLoads its object's
// root is marked to survive scene loads. A later one, by the class's DuplicateRule:
//   DestroyObject - destroys its own object and gets no Awake (nor any later callback);
//   KeepUnregistered - stays alive and is awoken, but Instance keeps pointing at the first.
// Instance is cleared when the registered component is destroyed (at the end of the frame the
// Destroy was requested in, or when its scene is switched away).
//
// The rules are passed to the constructor: SingletonComponent({.duplicate = ...}).

#include "host/core/component.hpp"
#include "host/core/engine.hpp"

namespace hs {

struct SingletonRules {
  enum class DuplicateRule { DestroyObject, KeepUnregistered };
  enum class Persistence { SurviveSceneLoads, SceneOnly };
  DuplicateRule duplicate = DuplicateRule::DestroyObject;
  Persistence persistence = Persistence::SurviveSceneLoads;
};

template <class T>
class SingletonComponent : public Component {
 public:
  static inline T* Instance = nullptr;

  ~SingletonComponent() override {
    if (_registered == this) {
      _registered = nullptr;
      Instance = nullptr;
    }
  }
  // True for the registered instance.
  bool IsInstance() const { return _registered == this; }

 protected:
  explicit SingletonComponent(SingletonRules rules = {}) : _rules(rules) {}

  bool BeforeAwake() override {
    if (Instance == nullptr) {
      Instance = static_cast<T*>(this);
      _registered = this;
      if (_rules.persistence == SingletonRules::Persistence::SurviveSceneLoads) {
        GetEngine().DontDestroyOnLoad(Object());
      }
      return true;
    }
    if (IsInstance()) return true;
    if (_rules.duplicate == SingletonRules::DuplicateRule::DestroyObject) {
      Object().Destroy();
      return false;
    }
    return true;
  }

 private:
  // The registered one as its base, so the destructor can compare without a downcast.
  static inline const SingletonComponent* _registered = nullptr;
  SingletonRules _rules;
};

}  // namespace hs
