#pragma once
// The hook for components that draw into the world pass of the draw list (sprite renderers,
// particle systems, world texts). Implement it on a Component:
//
//   class ParticleSystem : public Component, public IWorldDrawable {
//     void DrawWorld(DrawList& list, const SpriteLibrary& sprites) const override {
//       for (const Particle& p : _live) list.AddSprite({...});
//     }
//   };
//
// The DrawListBuilder calls DrawWorld once per frame on every active, enabled component that
// implements it, in hierarchy order; the renderer then sorts world items by (sorting layer,
// order in layer), keeping that order among equals. Add only world items (AddSprite,
// AddWorldText); allocate nothing per frame once warm.

namespace hs {

class DrawList;
class SpriteLibrary;

class IWorldDrawable {
 public:
  virtual ~IWorldDrawable() = default;
  virtual void DrawWorld(DrawList& list, const SpriteLibrary& sprites) const = 0;
};

}  // namespace hs
