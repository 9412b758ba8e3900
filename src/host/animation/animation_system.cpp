#include "host/animation/animation_system.hpp"

#include <algorithm>

#include "host/animation/animated_component.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

namespace {

std::vector<AnimationSystem*>& Systems() {
  static std::vector<AnimationSystem*> systems;
  return systems;
}

constexpr std::size_t kReserveMembers = 256;

}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : _engine(engine) {
  if (Of(engine) != nullptr) {
    LogStream::LogError("AnimationSystem: this engine already has one; the new one is ignored.");
  }
  Systems().push_back(this);
  _members.reserve(kReserveMembers);
  std::vector<AnimatedComponent*> existing;
  engine.FindObjectsOfType<AnimatedComponent>(existing, /*includeInactive=*/true);
  for (AnimatedComponent* m : existing) {
    if (m->_system == nullptr) Register(*m);
  }
  _stageId = engine.AddStage(FramePhase::Late, *this, "AnimationSystem");
}

AnimationSystem::~AnimationSystem() {
  _engine.RemoveStage(_stageId);
  for (AnimatedComponent* m : _members) {
    if (m != nullptr) m->_system = nullptr;
  }
  std::erase(Systems(), this);
}

AnimationSystem* AnimationSystem::Of(const Engine& engine) {
  for (AnimationSystem* s : Systems()) {
    if (&s->_engine == &engine) return s;
  }
  return nullptr;
}

int AnimationSystem::MemberCount() const {
  return static_cast<int>(std::count_if(_members.begin(), _members.end(),
                                        [](const AnimatedComponent* m) { return m != nullptr; }));
}

// Before any member steps: a member's step may read what it found on its object.
void AnimationSystem::TellComponentsChanged(ChangeMoment since, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    AnimatedComponent* m = _members[i];
    if (m == nullptr || !ChangeRecord::ComponentsSince(m->Object(), since)) continue;
    Engine::Guarded(*m, "ComponentsChanged", [&] { m->ComponentsChanged(); });
  }
}

void AnimationSystem::Register(AnimatedComponent& member) {
  member._system = this;
  _members.push_back(&member);
}

void AnimationSystem::Unregister(AnimatedComponent& member) {
  member._system = nullptr;
  auto it = std::find(_members.begin(), _members.end(), &member);
  if (it == _members.end()) return;
  *it = nullptr;
  _holes = true;
  if (!_stepping) Compact();
}

void AnimationSystem::Compact() {
  if (!_holes) return;
  std::erase(_members, nullptr);
  _holes = false;
}

// The member a few places ahead is fetched into the cache while the present one steps (a
// prefetch reads nothing and changes nothing; a freed member is already null in the list).
void AnimationSystem::RunStage(Engine& engine) {
  constexpr std::size_t kFetchAhead = 4;
  constexpr int kFetchLines = 4;  // an animator's fields span about this many cache lines
  _stepping = true;
  const Time& time = engine.GetTime();
  const std::size_t count = _members.size();  // members made during the step wait a frame
  const ChangeMoment since = _seen;
  _seen = engine.Changes().Checkpoint();
  if (engine.Changes().AnyComponentsSince(since)) TellComponentsChanged(since, count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kFetchAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(_members[i + kFetchAhead]);
      if (ahead != nullptr) {
        for (int line = 0; line < kFetchLines; ++line) __builtin_prefetch(ahead + 64 * line);
      }
    }
    AnimatedComponent* m = _members[i];
    if (m == nullptr || !m->IsActiveAndEnabled()) continue;
    Engine::Guarded(*m, "Animate", [&] { m->Animate(time); });
  }
  _stepping = false;
  Compact();
}

}  // namespace hs
