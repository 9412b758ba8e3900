#pragma once
// A prefab is a factory function that builds an object (with its children and components).
// Instantiating calls it inside a build scope, so Awake/OnEnable of the new components run after
// the whole object exists, then names the new root as the caller asks.

#include <functional>
#include <string>

namespace hs {

class Engine;
class SceneObject;

class Prefab {
 public:
  // Builds the object under `parent` (null for a root) and returns its root.
  using Factory = std::function<SceneObject&(Engine& engine, SceneObject* parent)>;

  Prefab() = default;
  explicit Prefab(Factory factory) : _factory(std::move(factory)) {}

  bool IsValid() const { return static_cast<bool>(_factory); }
  // An empty name keeps the factory's name. Requires IsValid().
  SceneObject& Instantiate(Engine& engine, std::string name = {},
                           SceneObject* parent = nullptr) const;

 private:
  Factory _factory;
};

}  // namespace hs
