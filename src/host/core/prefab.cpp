/*
 * Runs the factory and any rename inside one build scope, which the inner braces close before the
 * root is returned.
 */
#include "host/core/prefab.hpp"

#include <cassert>

#include "host/core/engine.hpp"

namespace hs {

SceneObject& Prefab::Instantiate(Engine& engine, std::string name, SceneObject* parent) const {
  assert(IsValid() && "Instantiate called on an empty Prefab");
  SceneObject* root = nullptr;
  {
    Engine::BuildScope scope(engine);
    root = &_factory(engine, parent);
    if (!name.empty()) root->SetName(std::move(name));
  }
  return *root;
}

}  // namespace hs
