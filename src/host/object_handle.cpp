/*
 * Builds a handle by copying the id the object already carries.
 */
#include "host/object_handle.hpp"

#include "host/scene_object.hpp"

namespace hs {

ObjectHandle::ObjectHandle(const SceneObject* object)
    : _id(object != nullptr ? object->Handle().Id() : HandleId{}) {}

}  // namespace hs
