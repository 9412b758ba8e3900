/*
 * Copies the id from the object's own handle, acquiring no slot.
 */
#include "host/core/object_handle.hpp"

#include "host/core/scene_object.hpp"

namespace hs {

ObjectHandle::ObjectHandle(const SceneObject* object)
    : _id(object != nullptr ? object->Handle().Id() : HandleId{}) {}

}  // namespace hs
