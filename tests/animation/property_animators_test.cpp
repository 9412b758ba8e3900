/*
 * Drives looping property animators frame by frame on a headless engine and checks the scale,
 * angle, size, colour, sprite or position they leave on a scene object. A table gives each of its
 * animators a builder, a reading of the distance from rest and the timings, and one test runs the
 * whole table under three clock settings. The other tests set up single animators to check
 * starting, stopping, one-shot runs, turns and waypoint paths. Time is counted in stepped frames,
 * sixty to a second, so an expectation holds only at the frame where it stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "animation/transform_punch_scale_animator.hpp"
#include "animation/transform_scale_animator.hpp"
#include "animation/transform_world_position_animator.hpp"
#include "animation/ui_image_color_animator.hpp"
#include "animation/ui_image_sprite_animator.hpp"
#include "animation/ui_rect_anchored_position_animator.hpp"
#include "animation/ui_rect_double_scale_animator.hpp"
#include "animation/ui_rect_full_rotation_animator.hpp"
#include "animation/ui_rect_punch_scale_animator.hpp"
#include "animation/ui_rect_rotation_animator.hpp"
#include "animation/ui_rect_scale_animator.hpp"
#include "animation/ui_rect_size_delta_animator.hpp"
#include "animation/ui_text_alpha_animator.hpp"
#include "animation/ui_text_color_animator.hpp"
#include "host/core/headless_runner.hpp"
#include "host/core/rect_transform.hpp"
#include "host/motion/tween_manager.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"

namespace hs {
namespace {

// How far the animated property is from its resting value, in its own units.
using Deviation = std::function<float()>;

// Folds an angle to its shortest distance from zero, 0 to 180, so a reading just below a full turn
// counts as near rest: 350 gives min(350, 10) = 10, and -157.5 and 202.5 both give 157.5.
float AngleFromZero(float degrees) {
  const float a = std::fmod(std::fabs(degrees), 360.0f);
  return std::fmin(a, 360.0f - a);
}

class PropertyAnimatorsTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so the runner must stay first: the engine reference
  // comes from it, and the tween manager and the canvas object come from the engine.
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  TweenManager& tweens = TweenManager::Of(engine);
  SceneObject& canvas = engine.CreateObject("Canvas");
  SceneObject* element = nullptr;

  void SetUp() override { canvas.AddComponent<Canvas>(); }
  // Each call makes a new 100 by 40 badge and points element at it; an earlier badge stays until a
  // test destroys it.
  SceneObject& Element() {
    element = &RectTransform::Create(canvas, "Badge", {.sizeDelta = {100, 40}}).Object();
    return *element;
  }
  void Run(double seconds) {
    // Rounding to the nearest frame absorbs float error: 1.35 s worked out from floats comes to
    // just under 81 frames, which truncation would cut to 80. It also decides what short times
    // mean: 0.02 s is 1.2 frames and runs one.
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) runner.Step();
  }
};

// One row of the timing table. The times must match the animator's defaults, since neither the
// builders nor the loop test sets a duration.
struct TimingCase {
  const char* name;
  // Makes the member on a fresh element (with a label and an image) and returns it, with a
  // reading of how far the property is from rest.
  std::function<LoopingAnimator&(SceneObject&, Deviation&)> make;
  float period;      // seconds from one cycle to the next with the defaults
  float activeTime;  // a moment of a cycle, from its start, when the property is off rest
  bool rests = true;  // a cycle ends with a rest at the resting value (not the full turn)
};

const std::vector<TimingCase>& TimingCases() {
  // Built once and shared by all rounds. The builders capture nothing, but the readings they hand
  // out hold a reference or pointer into the badge, so a reading may be called only while its
  // badge exists.
  static const std::vector<TimingCase> cases = {
      {"UIRectScaleAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         d = [&o] { return std::fabs(o.LocalScale().x - 1.0f); };
         return o.AddComponent<UIRectScaleAnimator>();
       },
       1.8f, 0.4f},
      {"TransformScaleAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         d = [&o] { return std::fabs(o.LocalScale().y - 1.0f); };
         return o.AddComponent<TransformScaleAnimator>();
       },
       1.8f, 0.4f},
      {"UIRectDoubleScaleAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         // Reading z makes this row fail if the pulse leaves the depth scale alone, unlike
         // UIRectScaleAnimator, which must keep its z.
         d = [&o] { return std::fabs(o.LocalScale().z - 1.0f); };
         return o.AddComponent<UIRectDoubleScaleAnimator>();
       },
       1.65f, 0.2f},
      {"UIRectPunchScaleAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         // This row's active time is a single frame, so the punch must already show that early in
         // the cycle.
         d = [&o] { return std::fabs(o.LocalScale().x - 1.0f); };
         return o.AddComponent<UIRectPunchScaleAnimator>();
       },
       1.45f, 0.02f},
      {"TransformPunchScaleAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         d = [&o] { return std::fabs(o.LocalScale().x - 1.0f); };
         return o.AddComponent<TransformPunchScaleAnimator>();
       },
       1.45f, 0.02f},
      {"UIRectRotationAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         d = [&o] { return AngleFromZero(o.EulerAngles().z); };
         return o.AddComponent<UIRectRotationAnimator>();
       },
       1.8f, 0.4f},
      {"UIRectFullRotationAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         // The reading peaks at 180 half way through a turn, where the active time of 2.0 out of
         // 4.0 s falls, and folds to zero at both ends.
         d = [&o] { return AngleFromZero(o.EulerAngles().z); };
         return o.AddComponent<UIRectFullRotationAnimator>();
       },
       4.0f, 2.0f, false},
      {"UIRectSizeDeltaAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         // Rest is the width Element gives the badge, and the target below changes only the width,
         // so x alone tells the two apart.
         d = [&o] { return std::fabs(o.Rect()->SizeDelta().x - 100.0f); };
         auto& a = o.AddComponent<UIRectSizeDeltaAnimator>();
         a.SetAnimationSizeDelta({140, 40});
         return a;
       },
       1.8f, 0.4f},
      {"UITextAlphaAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         Text* t = o.GetComponent<Text>();
         d = [t] { return std::fabs(t->Alpha() - 1.0f); };
         return o.AddComponent<UITextAlphaAnimator>();
       },
       1.8f, 0.4f},
      {"UITextColorAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         Text* t = o.GetComponent<Text>();
         // One channel stands for the whole colour, so the resting colour must have 1 in it and
         // the animated colour must not.
         d = [t] { return std::fabs(t->GetColor().g - 1.0f); };
         return o.AddComponent<UITextColorAnimator>();
       },
       1.8f, 0.4f},
      {"UIImageColorAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         Image* i = o.GetComponent<Image>();
         d = [i] { return std::fabs(i->GetColor().b - 1.0f); };
         return o.AddComponent<UIImageColorAnimator>();
       },
       1.8f, 0.4f},
      {"UIImageSpriteAnimator",
       [](SceneObject& o, Deviation& d) -> LoopingAnimator& {
         Image* i = o.GetComponent<Image>();
         // Set before the animator is added, so sprite 1 is already there when it is created. A
         // sprite has no in-between values, so the reading is exactly 0 or 1.
         i->SetSprite(1);
         d = [i] { return i->Sprite() == 1 ? 0.0f : 1.0f; };
         auto& a = o.AddComponent<UIImageSpriteAnimator>();
         a.SetAnimationSprite(2);
         return a;
       },
       1.8f, 0.6f},
  };
  return cases;
}

// Each member loops with its period: off rest at its active moment of the first and second
// cycles, back at rest at the end of the first; on game time, on real time while paused
// (AnimateOnPause), and frozen while paused without it.
TEST_F(PropertyAnimatorsTest, EachMemberLoopsWithItsPeriodOnGameTimeAndWhilePausedOnRealTime) {
  enum class Clock { Game, PausedRealTime, PausedGameTime };
  for (const TimingCase& c : TimingCases()) {
    for (const Clock clock : {Clock::Game, Clock::PausedRealTime, Clock::PausedGameTime}) {
      SCOPED_TRACE(std::string(c.name) + (clock == Clock::Game             ? " on game time"
                                          : clock == Clock::PausedRealTime ? " paused, real time"
                                                                           : " paused, game time"));
      // Each row begins on game time, which puts the scale back to 1 after the paused rounds of
      // the row before.
      engine.GetTime().SetTimeScale(clock == Clock::Game ? 1.0f : 0.0f);
      SceneObject& o = Element();
      // The text and image go on before make runs, because some builders fetch them with
      // GetComponent and their readings dereference the pointer.
      o.AddComponent<Text>().SetText("Claim");
      o.AddComponent<Image>();
      Deviation deviation;
      LoopingAnimator& animator = c.make(o, deviation);
      animator.SetAnimateOnPause(clock == Clock::PausedRealTime);
      runner.Step();
      animator.StartAnimation();
      // The round paused without AnimateOnPause must stay at rest, so the off-rest checks compare
      // with this flag instead of expecting true.
      const bool moves = clock != Clock::PausedGameTime;
      runner.Step();  // the first cycle is built one frame after the start
      Run(c.activeTime);
      EXPECT_EQ(deviation() > 1e-3f, moves) << "first cycle";
      if (c.rests) {
        // Stops three frames short of the period: with 1.8 and 0.4 that is 24 + 81 = 105 of 108
        // frames. The next run adds 27 and reaches frame 132, which is 24 frames into the second
        // cycle.
        Run(c.period - c.activeTime - 0.05);
        EXPECT_LT(deviation(), 0.02f) << "end of the first cycle";
        Run(0.05 + c.activeTime);
      } else {
        // With no rest to look for, one whole period leads from the middle of the first turn to
        // the middle of the second.
        Run(c.period);
      }
      EXPECT_EQ(deviation() > 1e-3f, moves) << "second cycle";
      // In the moving rounds this stops the animator while the property is off rest, so the check
      // below passes only if stopping puts the resting value back.
      animator.StopAnimation();
      runner.Step();
      EXPECT_LT(deviation(), 1e-4f) << "restored";
      EXPECT_FALSE(animator.Animating());
      engine.Destroy(o);
      runner.Step();
    }
  }
}

TEST_F(PropertyAnimatorsTest, StartingTwiceRunsOnceAndStoppingBeforeAnyStartRestoresNothing) {
  SceneObject& o = Element();
  auto& pulse = o.AddComponent<UIRectScaleAnimator>();
  o.SetLocalScale({2, 2, 1});  // away from the rest captured at creation
  // Nothing was started, so this must not write the captured (1, 1, 1) over the scale set since.
  pulse.StopAnimation();
  runner.Step();
  EXPECT_EQ(o.LocalScale(), (Vector3{2, 2, 1}));
  pulse.StartAnimation();
  runner.Step();
  // Held across the second start, so a sequence replaced by that start would show as unequal.
  const TweenSequence first = pulse.AnimationSequence();
  pulse.StartAnimation();
  runner.Step();
  EXPECT_TRUE(pulse.AnimationSequence() == first);
  pulse.StopAnimation();
  runner.Step();
  EXPECT_EQ(o.LocalScale(), (Vector3{1, 1, 1}));  // back to the value it had at creation
}

TEST_F(PropertyAnimatorsTest, AOneShotPulsePlaysOnceKeepsItsZAndSnapsToRest) {
  SceneObject& o = Element();
  // Set before the animator is added, so the rest it captures has z 0.5.
  o.SetLocalScale({1, 1, 0.5f});
  auto& pulse = o.AddComponent<UIRectScaleAnimator>();
  pulse.SetRepeat(false);
  pulse.SetAnimateOnStart(true);
  runner.Step();  // the first frame starts it
  runner.Step();
  Run(0.4);
  EXPECT_NEAR(o.LocalScale().x, 1.04f, 1e-3f);
  EXPECT_EQ(o.LocalScale().z, 0.5f);
  // Brings the run to 1.9 s, past the 1.8 s default cycle, so a one-shot must be over.
  Run(1.5);
  EXPECT_FALSE(pulse.Animating());
  EXPECT_EQ(o.LocalScale(), (Vector3{1, 1, 0.5f}));
  Run(1.0);
  EXPECT_EQ(o.LocalScale(), (Vector3{1, 1, 0.5f}));  // no second cycle
}

TEST_F(PropertyAnimatorsTest, AFullTurnFromFortyFiveDegreesGoesToMinus360ThenFromZero) {
  SceneObject& o = Element();
  o.SetEulerAngles({0, 0, 45});
  auto& turn = o.AddComponent<UIRectFullRotationAnimator>();
  turn.StartAnimation();
  runner.Step();
  Run(2.0);  // half way from 45 to -360: -157.5, read back as 202.5
  // The turn averages about 1.7 degrees a frame (405 over 240 frames), so this tolerance is less
  // than one frame's movement.
  EXPECT_NEAR(o.EulerAngles().z, 202.5f, 0.5f);
  Run(2.0 + 2.0);  // half way through the second turn, from 0: -180
  // Had the second turn started from 45 again, its half-way point would read 202.5 here too.
  EXPECT_NEAR(o.EulerAngles().z, 180.0f, 0.5f);
}

// Markers A (0, 0), B (200, 0), C (200, 100); B changes the image as its move begins.
class WaypointTest : public PropertyAnimatorsTest {
 protected:
  // Markers have the same parent as the moving element, so their anchored positions can be
  // compared directly with its own.
  SceneObject& Marker(const char* name, Vector2 at) {
    return RectTransform::Create(canvas, name, {.anchoredPosition = at, .sizeDelta = {1, 1}}).Object();
  }
};

TEST_F(WaypointTest, APathChainsItsWaypointsSwapsTheImageBeforeAMoveAndAOneShotEndsAtTheFirst) {
  SceneObject& hand = Element();
  Image& image = hand.AddComponent<Image>();
  auto& path = hand.AddComponent<UIRectAnchoredPositionAnimator>();
  // The legs run one after another: to A until 0.5 s, a wait until 1.0, to B until 1.5, to C until
  // 2.0. The checks below look at 0.5, 1.05 and 2.05 s.
  path.SetDataArray({{.Position = Marker("A", {0, 0}).Handle(), .Duration = 0.5f},
                     {.Position = Marker("B", {200, 0}).Handle(), .DelayUntilStart = 0.5f,
                      .Duration = 0.5f, .ChangeImageOnStart = true,
                      .Image = ComponentHandle<Image>(&image), .SpriteOnStart = 7,
                      .ColorOnStart = Color(1, 0, 0, 1)},
                     {.Position = Marker("C", {200, 100}).Handle(), .Duration = 0.5f}});
  // Starts away from A, so the first leg is a real move and the final (0, 0) cannot be the
  // starting place left untouched.
  hand.Rect()->SetAnchoredPosition({-100, 0});
  path.SetRepeat(false);
  path.StartAnimation();
  Run(0.5);
  EXPECT_NEAR(hand.Rect()->AnchoredPosition().x, 0.0f, 1e-3f);
  EXPECT_EQ(image.Sprite(), kNoSprite);  // B's delay is still running
  Run(0.55);
  EXPECT_EQ(image.Sprite(), 7);
  EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 1));
  EXPECT_GT(hand.Rect()->AnchoredPosition().x, 0.0f);
  Run(1.0);  // through C, and the one-shot run is over: back at A
  EXPECT_FALSE(path.Animating());
  EXPECT_EQ(hand.Rect()->AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(WaypointTest, AnEmptyPathDoesNothingAndAWorldPathMovesToTheMarkersLocalPositions) {
  SceneObject& boat = engine.CreateObject("Boat");
  auto& empty = boat.AddComponent<TransformWorldPositionAnimator>();
  empty.StartAnimation();
  EXPECT_FALSE(empty.Animating());
  empty.StopAnimation();  // never started: nothing

  SceneObject& dock = engine.CreateObject("Dock");
  // The offset separates the two readings of the marker: its world position is (53, 51), its local
  // one (3, 1).
  dock.SetPosition({50, 50, 0});
  SceneObject& berth = dock.CreateChild("Berth");
  berth.SetLocalPosition({3, 1, 0});
  SceneObject& ferry = engine.CreateObject("Ferry");
  auto& path = ferry.AddComponent<TransformWorldPositionAnimator>();
  path.SetDataArray({{.Position = berth.Handle(), .Duration = 1.0f}});
  path.StartAnimation();
  // Three frames longer than the one-second move, so the ferry has arrived.
  Run(1.05);
  EXPECT_NEAR(ferry.Position().x, 3.0f, 1e-3f);  // the local position, used as a world one
  EXPECT_NEAR(ferry.Position().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace hs
