#pragma once
// One object pool's set-up and contents (see pool_controller.hpp for the invariant it keeps).

#include <vector>

#include "host/core/object_handle.hpp"
#include "host/core/prefab.hpp"

namespace hs {

struct PoolData {
  Prefab ObjectTemplate{};            // what the pool's objects are copies of
  int Amount = 1;                     // copies made when the pool is built
  bool CanGrow = true;                // a request with no free object may make a new copy
  ObjectHandle ContainerTransform{};  // made when the pool is built; free objects wait under it
  std::vector<ObjectHandle> PooledObjectList{};  // every object the pool made, in creation order
};

}  // namespace hs
