#pragma once
// One particle pool's set-up and contents. Its systems never leave their container; a system is
// free while it is not playing. Particle pools always grow (CanGrow is not consulted).

#include <vector>

#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/core/prefab.hpp"

namespace hs {

class ParticleSystem;

struct PoolParticleData {
  Prefab ObjectTemplate{};  // an object carrying a ParticleSystem
  int Amount = 0;           // copies made when the pool is built
  bool CanGrow = true;      // not consulted
  ObjectHandle ContainerTransform{};
  std::vector<ComponentHandle<ParticleSystem>> ParticleSystemList{};  // in creation order
  std::vector<ObjectHandle> ParticleTransformList{};  // the same systems' objects, index for index
};

}  // namespace hs
