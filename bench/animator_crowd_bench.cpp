// The animation stage of a crowd at its busiest: 100 zombie-like animators striking on a 0.4 s
// wind-up (trigger, bools, an attack clip with two events and a behaviour that clears a bool when
// it is left, back to idle at the clip's end) and 30 spinning coins, each showing its frame on a
// sprite renderer, stepped on the headless loop. Reports allocations per frame, which should be
// 0 once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "host/animation/animation_system.hpp"
#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "host/core/engine.hpp"
#include "host/services/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

using Type = AnimatorController::ParameterType;
using If = AnimatorController::ConditionMode;

// Built once at namespace scope and shared by the frame loop and ClearAttacking, so no call inside
// the timed loop has to make a key from a string.
const Animator::Key kWalk{"Walk"};
const Animator::Key kAttacking{"Attacking"};
const Animator::Key kAttack{"Attack"};

// Stands in for the zombie that owns the animator on a child object.
class Striker : public Component {
 public:
  // Run by the Attack clip's two events. The animator sits on the "Body" child, so CallInParents
  // has to climb to the root to find this component.
  void WindowOpen() { ++_windows; }
  void WindowClose() { ++_windows; }

 private:
  int _windows = 0;
};

class ClearAttacking : public StateMachineBehaviour {
 public:
  // Undoes the SetBool made at the start of each strike, so the next strike changes the bool
  // again. No transition in StrikerController reads Attacking; it is there as parameter traffic.
  void OnStateExit(Animator& animator) override { animator.SetBool(kAttacking, false); }
};

// Adds `count` one-pixel sprites and returns their names: "crowd_idle_" with 2 gives crowd_idle_0
// and crowd_idle_1. The calls sit inside Build's arguments, so the library holds every sprite a
// clip names before Build's body runs.
std::vector<std::string> Frames(SpriteLibrary& sprites, const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(prefix + std::to_string(i));
    sprites.Add({.name = names.back(), .width = 1, .height = 1, .rgba = {0}});
  }
  return names;
}

// A strike goes from Idle or Walk to Attack on the trigger, then back to Idle through a transition
// with no condition, only an exit time of 1.0. The clip lasts 0.36 s, about 22 frames at 60 a
// second, which is less than the 25 frames between strikes. Lengthening it past that period would
// make triggers arrive while Attack is still playing.
std::shared_ptr<const AnimatorController> StrikerController(SpriteLibrary& sprites) {
  auto built = AnimatorController::Build(
      {.parameters = {{"Walk"}, {"Attacking"}, {"Died"}, {"Attack", Type::Trigger},
                      {"idle", Type::Trigger}},
       .states = {{.name = "Idle", .length = 0.8f, .frames = Frames(sprites, "crowd_idle_", 2)},
                  {.name = "Walk", .length = 0.6f, .frames = Frames(sprites, "crowd_walk_", 4)},
                  {.name = "Attack",
                   .length = 0.36f,
                   .loop = false,
                   .frames = Frames(sprites, "crowd_attack_", 3),
                   .events = {{.time = 0.08f,
                               .name = "WindowOpen",
                               .call = AnimatorController::CallInParents(&Striker::WindowOpen)},
                              {.time = 0.24f,
                               .name = "WindowClose",
                               .call = AnimatorController::CallInParents(&Striker::WindowClose)}},
                   .behaviours = {std::make_shared<ClearAttacking>()}},
                  {.name = "Death",
                   .length = 0.8f,
                   .loop = false,
                   .frames = Frames(sprites, "crowd_death_", 4)}},
       .transitions = {{.from = "", .to = "Death", .conditions = {{"Died", If::IsTrue}}},
                       {.from = "",
                        .to = "Idle",
                        .conditions = {{"idle", If::Triggered}, {"Died", If::IsFalse}},
                        .canTransitionToSelf = true},
                       {.from = "Idle", .to = "Attack", .conditions = {{"Attack", If::Triggered}}},
                       {.from = "Walk", .to = "Attack", .conditions = {{"Attack", If::Triggered}}},
                       {.from = "Idle", .to = "Walk", .conditions = {{"Walk", If::IsTrue}}},
                       {.from = "Walk", .to = "Idle", .conditions = {{"Walk", If::IsFalse}}},
                       {.from = "Attack", .to = "Idle", .exitTime = 1.0f}},
       .defaultState = "Idle"},
      sprites);
  // A failed build becomes null, which the benchmark checks before it creates any object.
  return built.IsOk() ? built.Value() : nullptr;
}

// A single state with no parameters or transitions, so a coin costs clip playback and sprite
// changes alone: six sprites over 0.6 s, about one change every 6 frames.
std::shared_ptr<const AnimatorController> CoinController(SpriteLibrary& sprites) {
  auto built = AnimatorController::Build(
      {.states = {{.name = "Spin", .length = 0.6f, .frames = Frames(sprites, "crowd_coin_", 6)}}},
      sprites);
  return built.IsOk() ? built.Value() : nullptr;
}

void BM_AnimatorCrowdFrame(benchmark::State& state) {
  constexpr int kStrikers = 100;
  constexpr int kCoins = 30;
  constexpr int kStrikeFrames = 25;  // a 0.4 s wind-up and a frame, at 60 frames a second
  SpriteLibrary sprites;
  auto striker = StrikerController(sprites);
  auto coin = CoinController(sprites);
  if (!striker || !coin) {
    state.SkipWithError("the controllers did not build");
    return;
  }
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  // Declared after the runner, so it is destroyed first, while the engine it refers to still
  // exists.
  AnimationSystem animation(engine);
  std::vector<Animator*> strikers;
  for (int i = 0; i < kStrikers; ++i) {
    SceneObject& root = engine.CreateObject("Striker");
    root.AddComponent<Striker>();
    // The animator and its renderer share this child, while Striker stays on the root above it.
    SceneObject& body = root.CreateChild("Body");
    body.AddComponent<SpriteRenderer>();
    strikers.push_back(&body.AddComponent<Animator>(striker));
  }
  for (int i = 0; i < kCoins; ++i) {
    SceneObject& spin = engine.CreateObject("Coin").CreateChild("Spin");
    spin.AddComponent<SpriteRenderer>();
    spin.AddComponent<Animator>(coin);
  }
  int frame = 0;
  auto step = [&] {
    for (int i = 0; i < kStrikers; ++i) {
      // Spreads the strikes evenly: with 100 strikers and a period of 25, four start in each
      // frame. Frame 0 picks 0, 25, 50 and 75; frame 1 picks 24, 49, 74 and 99.
      if ((frame + i) % kStrikeFrames != 0) continue;
      Animator& a = *strikers[static_cast<std::size_t>(i)];
      // Walk stays false, so an animator that returns to Idle rests there until its next trigger.
      // The parameters are set before runner.Step, so the same frame's step can act on them.
      a.SetBool(kWalk, false);
      a.SetTrigger(kAttack);
      a.SetBool(kAttacking, true);
    }
    ++frame;
    runner.Step();
  };
  // 120 frames cover more than four strike periods, so every striker has attacked at least four
  // times and every coin has spun three times before counting begins.
  for (int i = 0; i < 120; ++i) step();  // warm
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    // Sampled on both sides of step, so the benchmark library's own work between iterations is
    // left out.
    const std::uint64_t before = bench::AllocationCount();
    step();
    allocations += bench::AllocationCount() - before;
  }
  // One item is one animator stepped for one frame, 130 per iteration.
  state.SetItemsProcessed(state.iterations() * (kStrikers + kCoins));
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnimatorCrowdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
