/*
 * Fills a target from an object or a component; for a component, `handle` follows the component
 * while `object` names its owner.
 */
#include "host/motion/tween_target.hpp"

#include "host/core/component.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

TweenTarget::TweenTarget(const SceneObject& target)
    : handle(target.Handle().Id()), object(target.Handle()) {}

TweenTarget::TweenTarget(const Component& target)
    : handle(target.HandleIdOf()), object(target.Object().Handle()) {}

}  // namespace hs
