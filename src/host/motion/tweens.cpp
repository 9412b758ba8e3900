/*
 * Makes tweens for the transform properties of a scene object and for caller-supplied getters and
 * setters, and hands them to the TweenManager of the object's engine. A shortcut finds the
 * manager, returns a null handle if there is none, and otherwise passes on the functions that read
 * and write one property. Calls that take an object use ManagerFor, while those that take a
 * TweenTarget go through ManagerOf, since a target can be stale or name nothing. No state is kept
 * here; callers hold only handles.
 */
#include "host/motion/tweens.hpp"

#include "host/core/engine.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

namespace {

// The values are matched by position, so their order must follow the fields of the Tween shape,
// here and in the overload below.
Tween::PunchShape Shape(PunchSettings s) { return {s.vibrato, s.elasticity}; }
Tween::ShakeShape Shape(ShakeSettings s) { return {s.vibrato, s.randomness, s.fadeOut}; }

// The getters and setters below capture the raw object: the tween checks its target (the same
// object) before every call.
TweenManager* ManagerFor(SceneObject& object) {
  // The caller holds a reference, so the object's memory is still there; the test is for one whose
  // destruction has started.
  return object.IsDestroyed() ? nullptr : &TweenManager::Of(object.GetEngine());
}

}  // namespace

TweenManager* Tweens::ManagerOf(const TweenTarget& target) {
  // IsAlive() is true for a target that names nothing, so IsNone() needs its own test: such a
  // target has no object to lead to an engine.
  if (target.IsNone() || !target.IsAlive()) return nullptr;
  SceneObject* object = target.object.Get();
  return object != nullptr ? &TweenManager::Of(object->GetEngine()) : nullptr;
}

TweenHandle Tweens::Move(SceneObject& object, Vector3 to, float duration) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  // `object` turns into a TweenTarget here, which ties the tween to the same object that the
  // lambdas reach through `o`. A shortcut that captured some other object would lose that
  // protection.
  return m->To<Vector3>(
      object, [o] { return o->Position(); }, [o](Vector3 v) { o->SetPosition(v); }, to,
      duration);
}

TweenHandle Tweens::LocalMove(SceneObject& object, Vector3 to, float duration) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  // Works in the parent's space, so a parent that moves during the tween carries the object along;
  // Move writes a world position instead.
  return m->To<Vector3>(
      object, [o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); }, to,
      duration);
}

TweenHandle Tweens::LocalScale(SceneObject& object, Vector3 to, float duration) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  return m->To<Vector3>(
      object, [o] { return o->LocalScale(); }, [o](Vector3 v) { o->SetLocalScale(v); }, to,
      duration);
}

TweenHandle Tweens::LocalScale(SceneObject& object, float uniform, float duration) {
  // Z is scaled too, unlike the float form of ShakeScale, which leaves Z at rest.
  return LocalScale(object, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle Tweens::Rotate(SceneObject& object, Vector3 eulerTo, float duration,
                           RotateMode mode) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  // World angles are read back in [0, 360), so an object set to -90 starts from 270: with
  // Beyond360 a tween to 0 then turns -270, not +90.
  return m->Rotate(
      object, [o] { return o->EulerAngles(); }, [o](Vector3 v) { o->SetEulerAngles(v); },
      eulerTo, duration, mode);
}

TweenHandle Tweens::LocalRotate(SceneObject& object, Vector3 eulerTo, float duration,
                                RotateMode mode) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  // Local angles come back as last set, so -90 stays -90 and a Beyond360 tween to 0 turns +90.
  return m->Rotate(
      object, [o] { return o->LocalEulerAngles(); },
      [o](Vector3 v) { o->SetLocalEulerAngles(v); }, eulerTo, duration, mode);
}

TweenHandle Tweens::PunchPosition(SceneObject& object, Vector3 punch, float duration,
                                  PunchSettings settings) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  // The manager takes the strength before the duration, as in Shake below; the public Shake calls
  // have these two the other way round.
  return m->Punch(
      object, [o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); },
      punch, duration, Shape(settings));
}

TweenHandle Tweens::PunchScale(SceneObject& object, Vector3 punch, float duration,
                               PunchSettings settings) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  // The setter writes the whole local scale, as LocalScale does, so two such tweens running on one
  // object overwrite each other's values.
  return m->Punch(
      object, [o] { return o->LocalScale(); }, [o](Vector3 v) { o->SetLocalScale(v); }, punch,
      duration, Shape(settings));
}

TweenHandle Tweens::PunchRotation(SceneObject& object, Vector3 punchDegrees, float duration,
                                  PunchSettings settings) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  return m->Punch(
      object, [o] { return o->LocalEulerAngles(); },
      [o](Vector3 v) { o->SetLocalEulerAngles(v); }, punchDegrees, duration, Shape(settings));
}

TweenHandle Tweens::ShakePosition(SceneObject& object, float duration, Vector3 strength,
                                  ShakeSettings settings) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  return m->Shake(
      object, [o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); },
      strength, duration, Shape(settings));
}

TweenHandle Tweens::ShakePosition(SceneObject& object, float duration, float strength,
                                  ShakeSettings settings) {
  // A strength of 0.2 becomes (0.2, 0.2, 0), so the depth of the object is not shaken. The Vector3
  // overload does the check for a destroyed object.
  return ShakePosition(object, duration, Vector3{strength, strength, 0.0f}, settings);
}

TweenHandle Tweens::ShakeScale(SceneObject& object, float duration, Vector3 strength,
                               ShakeSettings settings) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  return m->Shake(
      object, [o] { return o->LocalScale(); }, [o](Vector3 v) { o->SetLocalScale(v); }, strength,
      duration, Shape(settings));
}

TweenHandle Tweens::ShakeScale(SceneObject& object, float duration, float strength,
                               ShakeSettings settings) {
  return ShakeScale(object, duration, Vector3{strength, strength, 0.0f}, settings);
}

TweenHandle Tweens::ShakeRotation(SceneObject& object, float duration, Vector3 strengthDegrees,
                                  ShakeSettings settings) {
  TweenManager* m = ManagerFor(object);
  if (m == nullptr) return {};
  SceneObject* o = &object;
  return m->Shake(
      object, [o] { return o->LocalEulerAngles(); },
      [o](Vector3 v) { o->SetLocalEulerAngles(v); }, strengthDegrees, duration, Shape(settings));
}

TweenHandle Tweens::ShakeRotation(SceneObject& object, float duration, float strengthDegrees,
                                  ShakeSettings settings) {
  // Only Z gets a strength: 15 becomes (0, 0, 15), a roll within the XY plane.
  return ShakeRotation(object, duration, Vector3{0.0f, 0.0f, strengthDegrees}, settings);
}

TweenHandle Tweens::Float(TweenTarget target, std::function<float()> getter,
                          std::function<void(float)> setter, float to, float duration) {
  // Names the value type outright, so callers need no template argument; a dead or empty target is
  // refused in To.
  return To<float>(target, std::move(getter), std::move(setter), to, duration);
}

TweenSequence Tweens::Sequence(TweenTarget owner) {
  TweenManager* m = ManagerOf(owner);
  // The null sequence can still be chained on: its builders add nothing and kill the unused steps
  // handed to them.
  if (m == nullptr) return {};
  // The owner is set before the caller gets the handle, so no step can be added to a sequence that
  // is not yet tied to it.
  return m->CreateSequence().SetTarget(owner);
}

int Tweens::Kill(TweenTarget target, bool complete) {
  TweenManager* m = ManagerOf(target);
  // A target that is already gone counts 0, because no manager can be reached through it.
  return m != nullptr ? m->Kill(target, complete) : 0;
}

bool Tweens::IsTweening(TweenTarget target) {
  TweenManager* m = ManagerOf(target);
  return m != nullptr && m->IsTweening(target);
}

}  // namespace hs
