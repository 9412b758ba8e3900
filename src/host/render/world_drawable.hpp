#pragma once
// The hook for components that draw into the world pass of the draw list (sprite renderers,
// particle systems, world texts). Implement it on a Component:
//
//   class ParticleSystem : public Component, public IWorldDrawable {
//     static constexpr ComponentRoles kComponentRoles = IWorldDrawable::kComponentRoles;
//     void DrawWorld(DrawList& list, const SpriteLibrary& sprites) const override {
//       for (const Particle& p : _live) list.AddSprite({...});
//     }
//   };
//
// A component class that implements it states the role (component.hpp: kComponentRoles; the
// compiler insists, since both bases bring one). The DrawListBuilder calls DrawWorld once per
// frame on every active, enabled component that implements it, in hierarchy order; the
// renderer then sorts world items by (sorting layer, order in layer), keeping that order among
// equals. Add only world items (AddSprite, AddWorldText); allocate nothing per frame once warm.

#include "host/core/component.hpp"

namespace hs {

class DrawList;
class SpriteLibrary;

class IWorldDrawable {
 public:
  static constexpr ComponentRoles kComponentRoles = component_role::kWorldDrawable;

  virtual ~IWorldDrawable() = default;
  virtual void DrawWorld(DrawList& list, const SpriteLibrary& sprites) const = 0;
};

}  // namespace hs
