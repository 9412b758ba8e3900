#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/core/engine_fixture.hpp"
#include "host/animation/animation_system.hpp"
#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "host/render/sprite_renderer.hpp"

namespace hs::test {
namespace {

using Type = AnimatorController::ParameterType;
using If = AnimatorController::ConditionMode;

class StopAttacking : public StateMachineBehaviour {
 public:
  void OnStateExit(Animator& animator) override {
    animator.SetBool("Attacking", false);
    ++exits;
  }
  int exits = 0;
};

// Stands in for the character that owns the animator on a child object.
class Body : public Component {
 public:
  void PoolZombie() { ++pooled; }
  void Step() { ++steps; }
  int pooled = 0;
  int steps = 0;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimationSystem animation{engine};
  std::shared_ptr<StopAttacking> stopAttacking = std::make_shared<StopAttacking>();

  std::shared_ptr<const AnimatorController> ZombieController() {
    auto built = AnimatorController::Build({
        .parameters = {{"Walk"}, {"Attacking"}, {"Died"}, {"Attack", Type::Trigger},
                       {"idle", Type::Trigger}},
        .states = {{.name = "Idle", .length = 0.5f},
                   {.name = "Walk", .length = 0.25f,
                    .events = {{.time = 0.25f, .name = "Step",
                                .call = AnimatorController::CallInParents(&Body::Step)}}},
                   {.name = "Attack", .length = 0.5f, .loop = false,
                    .behaviours = {stopAttacking}},
                   {.name = "Death", .length = 1.0f, .loop = false,
                    .events = {{.time = 1.0f, .name = "PoolZombie",
                                .call = AnimatorController::CallInParents(&Body::PoolZombie)}}}},
        .transitions = {{.from = "", .to = "Death", .conditions = {{"Died", If::IsTrue}}},
                        {.from = "Idle", .to = "Attack", .conditions = {{"Attack", If::Triggered}}},
                        {.from = "Walk", .to = "Attack", .conditions = {{"Attack", If::Triggered}}},
                        {.from = "Idle", .to = "Walk", .conditions = {{"Walk", If::IsTrue}}},
                        {.from = "Walk", .to = "Idle", .conditions = {{"Walk", If::IsFalse}}},
                        {.from = "Attack", .to = "Idle", .exitTime = 1.0f}},
    });
    EXPECT_TRUE(built.IsOk()) << built.Message();
    return built.Value();
  }

  // A zombie-like pair: Body on the parent, the animator on a child.
  Animator& MakeZombie(Body** body = nullptr) {
    SceneObject& root = engine.CreateObject("zombie");
    Body& b = root.AddComponent<Body>();
    if (body != nullptr) *body = &b;
    SceneObject& child = root.CreateChild("anims");
    return child.AddComponent<Animator>(ZombieController());
  }
};

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
  Animator& a = MakeZombie();
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.SetTrigger("Attack");
  a.Advance(0.01f);
  EXPECT_EQ(a.CurrentStateName(), "Attack");
  a.Advance(0.6f);  // the clip ends, back to Idle by exit time; the trigger is spent
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.Advance(0.01f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  // A trigger nothing uses waits until something does, or until it is reset.
  a.SetTrigger("idle");
  a.Advance(1.0f);
  a.SetTrigger("Attack");
  a.ResetTrigger("Attack");
  a.Advance(0.01f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, LeavingAStateTellsItsBehaviourByTransitionAndByPlay) {
  Animator& a = MakeZombie();
  a.SetBool("Attacking", true);
  a.SetTrigger("Attack");
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetBool("Attacking"));
  a.Advance(0.5f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FALSE(a.GetBool("Attacking"));
  EXPECT_EQ(stopAttacking->exits, 1);
  a.Play("Attack");
  a.SetBool("Attacking", true);
  a.Play("Attack");  // already playing: nothing restarts, nothing is left
  EXPECT_EQ(stopAttacking->exits, 1);
  a.Play("Walk");
  EXPECT_FALSE(a.GetBool("Attacking"));
  EXPECT_EQ(stopAttacking->exits, 2);
}

TEST_F(AnimatorTest, AClipEndEventFiresExactlyOnceWhateverTheStep) {
  Body* body = nullptr;
  Animator& a = MakeZombie(&body);
  a.SetBool("Died", true);
  a.Advance(0.0f);
  EXPECT_EQ(a.CurrentStateName(), "Death");
  a.Advance(1000.0f);
  EXPECT_EQ(body->pooled, 1);
  a.Advance(1000.0f);
  EXPECT_EQ(body->pooled, 1);
  EXPECT_EQ(a.CurrentStateName(), "Death");  // any-state transitions never re-enter themselves
  // Frame by frame through the engine the end is passed once too.
  Body* other = nullptr;
  Animator& b = MakeZombie(&other);
  b.SetBool("Died", true);
  runner.RunFrames(120);
  EXPECT_EQ(other->pooled, 1);
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsOncePerLoopPassed) {
  Body* body = nullptr;
  Animator& a = MakeZombie(&body);
  a.SetBool("Walk", true);
  a.Play("Walk");
  a.Advance(1.0f);  // four loops of 0.25 s, each ending with the event
  EXPECT_EQ(body->steps, 4);
  a.Advance(0.1f);
  EXPECT_EQ(body->steps, 4);
  a.Advance(0.15f);
  EXPECT_EQ(body->steps, 5);
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 5.0f);
}

// A step that passes more loops than one step may walk says so, events or not, and goes on
// from where the step ends.
TEST_F(AnimatorTest, AStepPastTooManyLoopsWarnsOnceAndLandsWhereItEnds) {
  auto quiet = AnimatorController::Build({.states = {{.name = "Spin", .length = 0.001f}}});
  ASSERT_TRUE(quiet.IsOk()) << quiet.Message();
  Animator& spinner = engine.CreateObject("spinner").AddComponent<Animator>(quiet.Value());
  Body* body = nullptr;
  Animator& walker = MakeZombie(&body);
  walker.SetBool("Walk", true);
  walker.Advance(0.0f);
  ASSERT_EQ(walker.CurrentStateName(), "Walk");
  const std::size_t before = log.lines.size();
  spinner.Advance(0.4f);  // 400 loops: quiet
  walker.Advance(0.4f);   // 1.6 loops
  EXPECT_EQ(log.lines.size(), before);
  EXPECT_EQ(body->steps, 1);
  spinner.Advance(2.0f);  // 2000 loops
  walker.Advance(400.0f);  // 1600 loops: only the last thousand fire their event
  ASSERT_EQ(log.lines.size(), before + 2);
  EXPECT_NE(log.lines[before].text.find("more than 1000 loops"), std::string::npos);
  EXPECT_EQ(body->steps, 1001);
  EXPECT_NEAR(spinner.NormalizedTime(), 2400.0f, 0.01f);
}

TEST_F(AnimatorTest, ADisabledAnimatorDoesNotAdvance) {
  Animator& a = MakeZombie();
  a.SetBool("Walk", true);
  a.Play("Walk");
  runner.RunFrames(3);
  const float before = a.NormalizedTime();
  EXPECT_GT(before, 0.0f);
  a.SetEnabled(false);
  a.SetTrigger("Attack");
  runner.RunFrames(10);
  a.Advance(1.0f);
  EXPECT_FLOAT_EQ(a.NormalizedTime(), before);
  EXPECT_EQ(a.CurrentStateName(), "Walk");
  a.SetEnabled(true);
  runner.Step();
  EXPECT_EQ(a.CurrentStateName(), "Attack");
  // An inactive object holds its animator still too.
  a.Object().Parent()->SetActive(false);
  const float held = a.NormalizedTime();
  runner.RunFrames(5);
  EXPECT_FLOAT_EQ(a.NormalizedTime(), held);
}

TEST_F(AnimatorTest, AnExitTimeTransitionHandsTheRestOfTheStepToTheNextState) {
  Animator& a = MakeZombie();
  a.Play("Attack");
  a.Advance(0.75f);  // 0.5 s of attack, then 0.25 s of idle
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_NEAR(a.NormalizedTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, BoolTransitionsFireAtMostOneAtOncePerStep) {
  auto built = AnimatorController::Build({
      .parameters = {{"On"}},
      .states = {{.name = "A"}, {.name = "B"}},
      .transitions = {{.from = "A", .to = "B", .conditions = {{"On", If::IsTrue}}},
                      {.from = "B", .to = "A", .conditions = {{"On", If::IsTrue}}}},
  });
  ASSERT_TRUE(built.IsOk()) << built.Message();
  Animator& a = engine.CreateObject("a").AddComponent<Animator>(built.Value());
  a.SetBool("On", true);
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "B");
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "A");
}

TEST_F(AnimatorTest, SpriteFramesAreSpreadOverTheClip) {
  SpriteLibrary sprites;
  const SpriteId f0 = sprites.Add({.name = "walk_0", .width = 1, .height = 1, .rgba = {0}});
  const SpriteId f1 = sprites.Add({.name = "walk_1", .width = 1, .height = 1, .rgba = {0}});
  auto built = AnimatorController::Build(
      {.states = {{.name = "Walk", .length = 0.5f, .frames = {"walk_0", "walk_1"}},
                  {.name = "Hold", .length = 0.5f, .loop = false, .frames = {"walk_0", "walk_1"}}}},
      sprites);
  ASSERT_TRUE(built.IsOk()) << built.Message();
  Animator& a = engine.CreateObject("a").AddComponent<Animator>(built.Value());
  EXPECT_EQ(a.CurrentSprite(), f0);
  a.Advance(0.3f);
  EXPECT_EQ(a.CurrentSprite(), f1);
  a.Advance(0.3f);  // looped round
  EXPECT_EQ(a.CurrentSprite(), f0);
  a.Play("Hold");
  a.Advance(5.0f);
  EXPECT_EQ(a.CurrentSprite(), f1);  // a finished clip holds its last frame
}

// The frame starts a controller keeps give the frame the even spread gives, at every time of
// the clip: next to each start, and anywhere between.
TEST(AnimatorFrames, TheKeptFrameStartsGiveTheEvenSpreadsFrameAtEveryClipTime) {
  SpriteLibrary sprites;
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) {
    names.push_back("spread_" + std::to_string(i));
    sprites.Add({.name = names.back(), .width = 1, .height = 1, .rgba = {0}});
  }
  std::mt19937_64 random(7);
  for (float length : {0.6f, 0.36f, 0.8f, 1.0f / 6.0f, 0.01f, 3.0f, 1.0e-30f}) {
    for (int count = 1; count <= 8; ++count) {
      auto built = AnimatorController::Build(
          {.states = {{.name = "Clip",
                       .length = length,
                       .frames = std::vector<std::string>(names.begin(), names.begin() + count)}}},
          sprites);
      ASSERT_TRUE(built.IsOk()) << built.Message();
      const AnimatorController::ResolvedState& state = built.Value()->GetState(0);
      const double l = length;
      auto check = [&](double t) {
        ASSERT_EQ(state.FrameIndex(t), AnimatorController::FrameIndexAt(t, l, count))
            << "t " << t << " of " << l << " over " << count;
      };
      check(0.0);
      check(l);
      for (double start : state.frameStarts) {
        check(start);
        check(std::nextafter(start, 0.0));
        check(std::nextafter(start, l));
      }
      std::uniform_real_distribution<double> within(0.0, l);
      for (int i = 0; i < 2000; ++i) check(within(random));
    }
  }
}

// The frame an animator shows, kept between steps, is at every step the frame of the even
// spread at the clip time the steps add up to: steps of every size, play-heads next to frame and
// loop boundaries, jumps forwards and backwards, and clips that have looped for ages.
TEST(AnimatorFrames, TheShownFrameFollowsTheClipTimeAtEveryStep) {
  SpriteLibrary sprites;
  std::vector<std::string> names;
  std::vector<SpriteId> ids;
  for (int i = 0; i < 6; ++i) {
    names.push_back("shown_" + std::to_string(i));
    ids.push_back(sprites.Add({.name = names.back(), .width = 1, .height = 1, .rgba = {0}}));
  }
  HeadlessRunner runner;
  std::mt19937_64 random(11);
  for (float length : {0.6f, 0.36f, 0.8f, 1.0f / 6.0f, 0.01f}) {
    for (int count : {1, 2, 3, 4, 6}) {
      const std::vector<std::string> frames(names.begin(), names.begin() + count);
      auto built = AnimatorController::Build(
          {.states = {{.name = "Loop", .length = length, .frames = frames},
                      {.name = "Hold", .length = length, .loop = false, .frames = frames}}},
          sprites);
      ASSERT_TRUE(built.IsOk()) << built.Message();
      Animator& a = runner.GetEngine().CreateObject("a").AddComponent<Animator>(built.Value());
      const double l = length;
      const float frame = length / static_cast<float>(count);
      const float steps[] = {1e-7f, 1.0f / 60.0f, frame, 0.3f * length, 7.5f * length, 0.0f};
      for (const char* state : {"Loop", "Hold"}) {
        const bool loop = state[0] == 'L';
        double t = 0.0;  // the clip time, added up as the animator adds it
        a.Play(state, 0.0f);
        for (int i = 0; i < 600; ++i) {
          const int pick = static_cast<int>(random() % 10);
          if (pick < 6) {
            const float dt = steps[pick];
            a.Advance(dt);
            t += static_cast<double>(dt);
          } else if (pick < 8) {
            // Onto, or next to, a frame or loop boundary far into the clip's life.
            const double loops = pick == 6 ? static_cast<double>(random() % 3) : 1.0e6;
            const double at = (loops + static_cast<double>(random() % (count + 1)) / count) * l;
            const double near[] = {std::nextafter(at, 0.0), at, std::nextafter(at, 1e300)};
            const float normalized = static_cast<float>(near[random() % 3] / l);
            a.Play(state, normalized);
            t = static_cast<double>(normalized) * l;
          } else {
            const float normalized = static_cast<float>(random() % 1000) / 400.0f;  // back too
            a.Play(state, normalized);
            t = static_cast<double>(normalized) * l;
          }
          const double at = loop ? std::fmod(t, l) : std::min(t, l);
          ASSERT_EQ(a.CurrentSprite(), ids[AnimatorController::FrameIndexAt(at, l, count)])
              << state << " t " << t << " of " << l << " over " << count << " step " << i;
        }
      }
    }
  }
}

// A step whose state and parameter values are those of a step that found nothing to do finds
// nothing again; any change of a value, by any route, lets the waiting transition fire.
TEST_F(AnimatorTest, AWaitingTransitionFiresOnTheStepAfterAnyChangeThatLetsIt) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> change;
    const char* expect;
  };
  const Case cases[] = {
      {"a bool by name", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
      {"a bool by key",
       [](Animator& a) {
         static const Animator::Key walk{"Walk"};
         a.SetBool(walk, true);
       },
       "Walk"},
      {"a trigger", [](Animator& a) { a.SetTrigger("Attack"); }, "Attack"},
      {"a bool set and cleared", [](Animator& a) {
         a.SetBool("Died", true);
         a.SetBool("Died", false);
       }, "Idle"},
      {"a reset trigger", [](Animator& a) {
         a.SetTrigger("Attack");
         a.ResetTrigger("Attack");
       }, "Idle"},
  };
  for (const Case& c : cases) {
    Animator& a = MakeZombie();
    for (int i = 0; i < 5; ++i) a.Advance(0.1f);
    ASSERT_EQ(a.CurrentStateName(), "Idle") << c.what;
    c.change(a);
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), c.expect) << c.what;
  }
  // The attack clip ends back in Idle with its trigger used: Idle waits again, then walks.
  Animator& a = MakeZombie();
  a.SetTrigger("Attack");
  a.Advance(0.1f);
  a.Advance(1.0f);
  ASSERT_EQ(a.CurrentStateName(), "Idle");
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.SetBool("Walk", true);
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Walk");
  // A new controller whose default state leaves at once, in the same state index.
  auto eager = AnimatorController::Build({
      .parameters = {{"Go", Type::Bool, true}},
      .states = {{.name = "Start"}, {.name = "Gone"}},
      .transitions = {{.from = "Start", .to = "Gone", .conditions = {{"Go", If::IsTrue}}}},
  });
  ASSERT_TRUE(eager.IsOk()) << eager.Message();
  a.Play("Idle");
  a.SetBool("Walk", false);
  a.Advance(0.1f);
  a.Advance(0.1f);
  a.SetController(eager.Value());
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "Gone");
}

// Of the transitions whose conditions hold, the one reached first wins, the first listed of
// equals, however many hold; which ones hold follows the parameters from step to step.
TEST_F(AnimatorTest, TheEarliestOfTheTransitionsThatHoldWinsHoweverManyHold) {
  AnimatorController::Description description{.states = {{.name = "A", .length = 1.0f}}};
  const float exits[] = {0.9f, 0.5f, 0.7f, 0.5f, 0.8f, 0.6f};
  for (int k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k);
    description.parameters.push_back({.name = "p" + n});
    description.states.push_back({.name = "B" + n, .loop = false});
    description.transitions.push_back(
        {.from = "A", .to = "B" + n, .conditions = {{"p" + n, If::IsTrue}}, .exitTime = exits[k]});
  }
  auto built = AnimatorController::Build(std::move(description));
  ASSERT_TRUE(built.IsOk()) << built.Message();
  struct Case {
    std::vector<int> on;
    const char* expect;  // after 0.55 s, then after 1 s more
    const char* later;
  };
  const Case cases[] = {
      {{}, "A", "A"},
      {{0}, "A", "B0"},
      {{0, 2, 4}, "A", "B2"},
      {{0, 1, 2, 3, 4, 5}, "B1", "B1"},  // 0.5 twice: the first listed
      {{0, 2, 3, 4, 5}, "B3", "B3"},
      {{0, 2, 4, 5}, "A", "B5"},
  };
  for (const Case& c : cases) {
    Animator& a = engine.CreateObject("a").AddComponent<Animator>(built.Value());
    a.Advance(0.2f);
    for (int k : c.on) a.SetBool("p" + std::to_string(k), true);
    a.Advance(0.35f);
    EXPECT_EQ(a.CurrentStateName(), c.expect) << c.on.size();
    a.Advance(1.0f);
    EXPECT_EQ(a.CurrentStateName(), c.later) << c.on.size();
  }
  // A condition that stops holding takes its transition out of the running.
  Animator& a = engine.CreateObject("a").AddComponent<Animator>(built.Value());
  for (int k = 0; k < 6; ++k) a.SetBool("p" + std::to_string(k), true);
  a.Advance(0.2f);
  a.SetBool("p1", false);
  a.SetBool("p3", false);
  a.SetBool("p5", false);
  a.Advance(0.2f);
  a.SetBool("p2", false);
  a.Advance(0.6f);
  EXPECT_EQ(a.CurrentStateName(), "B4");
}

// More parameters than the animator keeps inline live on the heap, read and set alike.
TEST_F(AnimatorTest, AControllerWithManyParametersKeepsEachValue) {
  AnimatorController::Description description{.states = {{.name = "A"}, {.name = "B"}}};
  for (int i = 0; i < 40; ++i) {
    description.parameters.push_back({.name = "p" + std::to_string(i), .defaultValue = i % 3 == 0});
  }
  description.transitions = {{.from = "A", .to = "B", .conditions = {{"p37", If::IsTrue}}}};
  auto built = AnimatorController::Build(std::move(description));
  ASSERT_TRUE(built.IsOk()) << built.Message();
  Animator& a = engine.CreateObject("many").AddComponent<Animator>(built.Value());
  for (int i = 0; i < 40; ++i) EXPECT_EQ(a.GetBool("p" + std::to_string(i)), i % 3 == 0) << i;
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "A");
  a.SetBool("p37", true);
  a.SetBool("p0", false);
  a.Advance(0.1f);
  EXPECT_EQ(a.CurrentStateName(), "B");
  EXPECT_FALSE(a.GetBool("p0"));
  EXPECT_TRUE(a.GetBool("p37"));
}

TEST_F(AnimatorTest, EachStepShowsTheFrameOnTheObjectsSpriteRenderer) {
  SpriteLibrary& sprites = SpriteLibrary::Shared();
  const SpriteId f0 = sprites.Add({.name = "animtest_0", .width = 1, .height = 1, .rgba = {0}});
  const SpriteId f1 = sprites.Add({.name = "animtest_1", .width = 1, .height = 1, .rgba = {0}});
  auto built = AnimatorController::Build(
      {.states = {{.name = "Walk", .length = 0.2f, .frames = {"animtest_0", "animtest_1"}},
                  {.name = "Still"}}});
  ASSERT_TRUE(built.IsOk()) << built.Message();
  SceneObject& o = engine.CreateObject("o");
  SpriteRenderer& renderer = o.AddComponent<SpriteRenderer>();
  Animator& a = o.AddComponent<Animator>(built.Value());
  runner.Step();
  EXPECT_EQ(renderer.Sprite(), f0);
  runner.RunFrames(6);
  EXPECT_EQ(renderer.Sprite(), f1);
  a.Play("Still");  // a state without frames leaves the sprite alone
  runner.RunFrames(3);
  EXPECT_EQ(renderer.Sprite(), f1);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
  Animator& paused = MakeZombie();
  Animator& menu = MakeZombie();
  menu.SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  for (Animator* a : {&paused, &menu}) {
    a->SetBool("Walk", true);
    a->Play("Walk");
  }
  engine.GetTime().SetTimeScale(0.0f);
  runner.RunFrames(6);
  EXPECT_FLOAT_EQ(paused.NormalizedTime(), 0.0f);
  EXPECT_NEAR(menu.NormalizedTime(), 0.4f, 1e-4f);  // 6/60 s of a 0.25 s clip
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  Animator& a = MakeZombie();
  a.Play("Fly");
  a.SetBool("Jump", true);
  a.SetBool("Attack", true);  // a trigger, not a bool
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FALSE(a.GetBool("Jump"));
  int warnings = 0;
  for (const auto& line : log.lines) warnings += line.kind == LogKind::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 4);
}

TEST_F(AnimatorTest, AnEventWithNoComponentToCallIsLoggedAndPlayGoesOn) {
  Animator& a = engine.CreateObject("orphan").AddComponent<Animator>(ZombieController());
  a.SetBool("Died", true);
  a.Advance(2.0f);
  EXPECT_EQ(a.CurrentStateName(), "Death");
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().text.find("found no component"), std::string::npos);
}

// A key remembers where it found its name per controller, so the same key serves animators of
// different controllers, and one whose controller changed, with each one's own layout.
TEST_F(AnimatorTest, KeysFindTheirStateOrParameterInWhicheverControllerTheAnimatorPlays) {
  auto other = AnimatorController::Build({
      .parameters = {{"Run"}, {"Walk", Type::Bool, true}},
      .states = {{.name = "Stand"}, {.name = "Walk"}},
  });
  ASSERT_TRUE(other.IsOk()) << other.Message();
  static const Animator::Key walk{"Walk"};
  static const Animator::Key died{"Died"};
  Animator& zombie = MakeZombie();
  Animator& walker = engine.CreateObject("walker").AddComponent<Animator>(other.Value());
  for (int round = 0; round < 2; ++round) {
    zombie.SetBool(walk, round == 0);
    EXPECT_EQ(zombie.GetBool("Walk"), round == 0);
    EXPECT_FALSE(zombie.GetBool("Attacking"));
    walker.SetBool(walk, round != 0);
    EXPECT_EQ(walker.GetBool(walk), round != 0);
    EXPECT_FALSE(walker.GetBool("Run"));
  }
  walker.Play(walk);
  EXPECT_EQ(walker.CurrentStateName(), "Walk");

  zombie.SetController(other.Value());  // "Walk" moves to index 1, "Died" is gone
  EXPECT_TRUE(zombie.GetBool(walk));    // the other controller's default
  const std::size_t before = log.lines.size();
  zombie.SetBool(died, true);
  EXPECT_FALSE(zombie.GetBool(died));
  ASSERT_EQ(log.lines.size(), before + 2);
  EXPECT_NE(log.lines.back().text.find("parameter 'Died' does not exist"), std::string::npos);

  // A key found once still refuses the other kind of parameter, every time.
  static const Animator::Key attack{"Attack"};
  Animator& fresh = MakeZombie();
  fresh.SetTrigger(attack);
  fresh.SetBool(attack, true);
  fresh.SetTrigger(walk);
  EXPECT_FALSE(fresh.GetBool(attack));
  ASSERT_EQ(log.lines.size(), before + 5);
  EXPECT_NE(log.lines.back().text.find("'Attack' is not a bool"), std::string::npos);
  fresh.Advance(0.01f);
  EXPECT_EQ(fresh.CurrentStateName(), "Attack");
}

// Callbacks may replace the animator's controller (and so free the one being played): the step
// ends there, on the new controller's default state.
TEST_F(AnimatorTest, ACallbackThatSwapsTheControllerEndsTheStep) {
  static std::shared_ptr<const AnimatorController> next;
  class Swap : public StateMachineBehaviour {
   public:
    void OnStateEnter(Animator& animator) override { animator.SetController(next); }
  };
  auto built = AnimatorController::Build({.states = {{.name = "Calm"}}});
  ASSERT_TRUE(built.IsOk());
  next = built.Value();
  auto eventSwap = AnimatorController::Build({
      .states = {{.name = "Tick",
                  .length = 0.5f,
                  .events = {{.time = 0.25f,
                              .name = "Swap",
                              .call = [](Animator& a) { a.SetController(next); }}}}},
  });
  auto enterSwap = AnimatorController::Build({
      .states = {{.name = "Wait", .length = 0.1f, .loop = false},
                 {.name = "Swap", .behaviours = {std::make_shared<Swap>()}}},
      .transitions = {{.from = "Wait", .to = "Swap", .exitTime = 1.0f}},
  });
  ASSERT_TRUE(eventSwap.IsOk() && enterSwap.IsOk());
  for (auto* only : {&eventSwap, &enterSwap}) {
    Animator& a = engine.CreateObject("a").AddComponent<Animator>(std::move(*only).Value());
    a.Advance(2.0f);  // the only owner of the first controller lets go of it inside the step
    EXPECT_EQ(a.Controller(), next.get());
    EXPECT_EQ(a.CurrentStateName(), "Calm");
  }
  next.reset();
}

TEST_F(AnimatorTest, AReplacedSpriteRendererGetsTheFramesFromTheNextStep) {
  SpriteLibrary& sprites = SpriteLibrary::Shared();
  const SpriteId f0 = sprites.Add({.name = "animswap_0", .width = 1, .height = 1, .rgba = {0}});
  auto built = AnimatorController::Build({.states = {{.name = "Show", .frames = {"animswap_0"}}}});
  ASSERT_TRUE(built.IsOk()) << built.Message();
  SceneObject& o = engine.CreateObject("o");
  Animator& a = o.AddComponent<Animator>(built.Value());
  runner.Step();  // no renderer yet: nothing to show on
  SpriteRenderer& first = o.AddComponent<SpriteRenderer>();
  runner.Step();
  EXPECT_EQ(first.Sprite(), f0);
  engine.Destroy(first);
  runner.Step();
  SpriteRenderer& second = o.AddComponent<SpriteRenderer>();
  runner.Step();
  EXPECT_EQ(second.Sprite(), f0);
  EXPECT_TRUE(a.IsActiveAndEnabled());
}

TEST_F(AnimatorTest, BuildRefusesBrokenControllersWithAMessage) {
  using Description = AnimatorController::Description;
  auto noop = [](Animator&) {};
  struct Case {
    const char* expect;
    Description description;
  };
  const Case cases[] = {
      {"no states", {}},
      {"declared twice", {.states = {{.name = "A"}, {.name = "A"}}}},
      {"unknown state 'B'", {.states = {{.name = "A"}}, .transitions = {{.from = "A", .to = "B", .exitTime = 1}}}},
      {"neither conditions nor an exit time", {.states = {{.name = "A"}}, .transitions = {{.to = "A"}}}},
      {"unknown parameter 'Go'",
       {.states = {{.name = "A"}}, .transitions = {{.to = "A", .conditions = {{"Go", If::IsTrue}}}}}},
      {"a trigger, as a bool",
       {.parameters = {{"Fire", Type::Trigger}},
        .states = {{.name = "A"}},
        .transitions = {{.to = "A", .conditions = {{"Fire", If::IsTrue}}}}}},
      {"outside its clip",
       {.states = {{.name = "A", .length = 1, .events = {{.time = 2, .name = "E", .call = noop}}}}}},
      {"not loaded", {.states = {{.name = "A", .frames = {"no_such_sprite"}}}}},
      {"negative", {.states = {{.name = "A", .length = -1}}}},
      {"default state 'Z'", {.states = {{.name = "A"}}, .defaultState = "Z"}},
  };
  for (const Case& c : cases) {
    auto built = AnimatorController::Build(c.description, SpriteLibrary{});
    ASSERT_FALSE(built.IsOk()) << c.expect;
    EXPECT_NE(built.Message().find(c.expect), std::string::npos) << built.Message();
  }
}

}  // namespace
}  // namespace hs::test
