#pragma once
// Steps every AnimatedComponent of one engine in the Late stage: animators, character rigs and
// particle systems, once per frame each, in the order they were made, skipping those that are
// disabled or on inactive objects. Make one per engine, after it, and let it die before it:
//
//   AnimationSystem animation(engine);
//
// Components made during a step are first stepped the next frame. Members are kept in a list
// whose holes (components freed) are closed after the step, so the order never changes and a
// warm frame allocates nothing.
//
// Each step takes a checkpoint of the engine's change record (change_record.hpp); when any
// object's components changed since the last step, every member whose object is one of them
// is told (AnimatedComponent::ComponentsChanged) before the members step.

#include <vector>

#include "host/core/change_record.hpp"
#include "host/core/frame_stage.hpp"

namespace hs {

class AnimatedComponent;
class Engine;

class AnimationSystem final : public IFrameStage {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The AnimationSystem made for `engine`, or null.
  static AnimationSystem* Of(const Engine& engine);

  int MemberCount() const;
  void RunStage(Engine& engine) override;

 private:
  friend class AnimatedComponent;
  void Register(AnimatedComponent& member);
  void Unregister(AnimatedComponent& member);
  void Compact();
  void TellComponentsChanged(ChangeMoment since, std::size_t count);

  Engine& _engine;
  StageId _stageId = 0;
  std::vector<AnimatedComponent*> _members;  // null: freed, closed after the step
  ChangeMoment _seen = 0;  // the change record's checkpoint of the last step
  bool _stepping = false;
  bool _holes = false;
};

}  // namespace hs
