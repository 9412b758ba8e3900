// Trigger contacts and the Late-stage animation at peak load: a few hundred zombies walking
// across the harbour, each with a body collider, a weapon trigger and an animator, a player with
// a swinging sword, and coins lying about. Reports allocations per frame once warm (expected 0).
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.hpp"
#include "host/animation/animation_system.hpp"
#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "player/character_rig.hpp"
#include "host/physics/circle_collider_2d.hpp"
#include "host/animation/particle_system.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

// Sits on both the zombie and its weapon, so delivering enter callbacks is part of the measured
// frame.
class Hits : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& /*other*/) override { ++count; }
  int count = 0;
};

// The step event lies exactly at the clip's length, 0.4 s, so it exercises the boundary where the
// clip ends. No state lists frames, so an empty sprite library is enough.
std::shared_ptr<const AnimatorController> WalkerController() {
  using If = AnimatorController::ConditionMode;
  auto built = AnimatorController::Build(
      {.parameters = {{"Walk"}},
       .states = {{.name = "Idle", .length = 0.5f},
                  {.name = "Walk", .length = 0.4f,
                   .events = {{.time = 0.4f, .name = "Step", .call = [](Animator&) {}}}}},
       .transitions = {{.from = "Idle", .to = "Walk", .conditions = {{"Walk", If::IsTrue}}},
                       {.from = "Walk", .to = "Idle", .conditions = {{"Walk", If::IsFalse}}}}},
      SpriteLibrary{});
  return built.Value();
}

void BM_MotionAndContactFrame(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  // Both systems are made before the objects that use them and, being declared after the runner,
  // are destroyed before its engine.
  Physics2D physics(engine);
  AnimationSystem animation(engine);
  const auto controller = WalkerController();
  const int zombies = static_cast<int>(state.range(0));
  std::vector<SceneObject*> walkers;
  for (int i = 0; i < zombies; ++i) {
    SceneObject& z = engine.CreateObject("Zombie");
    // Rows of 30, with integer division picking the row: zombie 31 stands at x -7.0, y -1.6. Rows
    // are 0.4 apart and bodies 1 high, so neighbouring rows overlap.
    z.SetPosition({static_cast<float>(i % 30) * 0.5f - 7.5f, static_cast<float>(i / 30) * 0.4f - 2});
    z.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 1}});
    z.AddComponent<Hits>();
    SceneObject& weapon = z.CreateChild("Weapon");
    // The offset carries the weapon past the zombie's own body into the right-hand neighbour, 0.5
    // away, which keeps trigger contacts plentiful.
    weapon.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0.4f, 0.3f}, .size = {0.4f, 0.3f}, .isTrigger = true});
    weapon.AddComponent<Hits>();
    Animator& anims = z.CreateChild("Anims").AddComponent<Animator>(controller);
    anims.SetBool("Walk", true);
    walkers.push_back(&z);
  }
  // One coin per zombie column at y 0.5. With 100 zombies the top row is at y -0.8 and the coins
  // lie clear of it; with 300 the rows reach y 1.6 and the coins lie within the crowd.
  for (int i = 0; i < 30; ++i) {
    SceneObject& coin = engine.CreateObject("Coin");
    coin.SetPosition({static_cast<float>(i) * 0.5f - 7.5f, 0.5f});
    coin.AddComponent<CircleCollider2D>(CircleCollider2D::Settings{.radius = 0.2f, .isTrigger = true});
  }
  SceneObject& player = engine.CreateObject("Player");
  SceneObject& sword = player.CreateChild("Sword");
  sword.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.6f, 0.4f}, .isTrigger = true});
  player.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 1}});
  CharacterRig& rig = player.AddComponent<CharacterRig>();
  player.AddComponent<ParticleSystem>(ParticleSystem::Settings{.loop = true, .burstCount = 20});
  player.GetComponent<ParticleSystem>()->Play();
  runner.RunFrames(120);  // warm: contacts, lists and particles at their peak sizes

  int frame = 0;
  // Taken once outside the loop, so moving the walkers and swinging the sword count as well as the
  // step.
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    ++frame;
    // Sixty steps one way and sixty back cancel out, so the crowd stays within about 0.6 units of
    // its place however many iterations run. A steady drift would change the contact load over
    // time.
    const float sway = (frame % 120 < 60) ? 0.01f : -0.01f;
    for (SceneObject* z : walkers) z->Translate({sway, 0, 0});
    if (frame % 20 == 0) rig.SwordSwing();
    runner.Step();
    benchmark::DoNotOptimize(physics.ContactCount());
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frame));
  // The count after the last frame, not an average.
  state.counters["contacts"] = physics.ContactCount();
  // Counts colliders: two per zombie, plus 30 coins, the player's body and the sword. With 100
  // zombies that is 232.
  state.SetItemsProcessed(state.iterations() * (zombies * 2 + 32));
}
BENCHMARK(BM_MotionAndContactFrame)->Arg(100)->Arg(300);

}  // namespace
}  // namespace hs
