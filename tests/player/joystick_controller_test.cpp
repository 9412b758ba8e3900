/*
 * Drives an on-screen stick with made-up touch, mouse and axis events and checks how an offset
 * from its base becomes axes, a direction and a knob position. Each test starts with Ready, which
 * builds the canvas and stick, runs one frame and stores the base's pixel position as home; later
 * offsets are measured from there. Events are only queued until the runner steps. Besides the
 * arithmetic, the tests fix who holds the stick: which finger, when it is let go, and how mouse,
 * keys, pausing and disabling fit in.
 */
#include "player/joystick_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/services/input_events.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/headless_runner.hpp"
#include "scenes/engine_systems.hpp"

namespace hs {
namespace {

using Type = JoystickController::JoystickType;
using Direction = JoystickController::JoystickDirection;

// A stick on a 480x320 canvas over the headless 960x640 screen: scale factor 2, so the default
// sizes (60 and 180 canvas units) give 60 px and 180 px radii.
class Joystick : public ::testing::Test {
 protected:
  // Takes the settings by value because the knob they point to exists only once the hierarchy is
  // built here. Calling it again adds a second canvas and stick and overwrites the stick member.
  JoystickController& Make(JoystickController::Settings settings = {}) {
    Engine::BuildScope scope(engine);
    SceneObject& canvasObject = engine.CreateObject("Canvas");
    RectTransform::Attach(canvasObject);
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({480, 320});
    // Width and height both give a ratio of 2 (960 / 480 and 640 / 320), so the factor is 2
    // whatever the match value.
    scaler.SetMatchWidthOrHeight(0.5f);
    RectTransform& base = RectTransform::Create(
        canvasObject, "Joystick", {.anchorMin = {0, 0}, .anchorMax = {0, 0},
                                   .anchoredPosition = {150, 100}, .sizeDelta = {72, 72}});
    RectTransform& knob = RectTransform::Create(base.Object(), "Knob", {.sizeDelta = {36, 36}});
    settings.knob = &knob;
    stick = &base.Object().AddComponent<JoystickController>(settings);
    return *stick;
  }
  // Builds the stick and runs its first frame.
  JoystickController& Ready(JoystickController::Settings settings = {}) {
    Make(settings);
    runner.Step();
    // A copy, so offsets keep their origin even when a snapping stick moves its base.
    home = stick->Base()->Position();
    return *stick;
  }

  // Queues the event without stepping, so that several fingers can arrive in the same frame.
  void Finger(int id, TouchPhase phase, Vector2 offset) {
    engine.PushInput(InputEvent::Touch(
        {.fingerId = id, .phase = phase, .x = home.x + offset.x, .y = home.y + offset.y}));
  }
  void Touch(Vector2 offset, TouchPhase phase = TouchPhase::Began, int id = 1) {
    Finger(id, phase, offset);
    runner.Step();
  }
  // The first step delivers the end of the touch, and the second runs a frame with no touch at
  // all.
  void Lift(int id = 1) {
    Finger(id, TouchPhase::Ended, {});
    runner.Step();
    runner.Step();
  }
  Vector2 Axes() const { return {stick->GetXAxis(), stick->GetYAxis()}; }
  Vector3 KnobOffset() const { return stick->Knob()->Position() - stick->Base()->Position(); }

  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
  JoystickController* stick = nullptr;
  Vector3 home;
};

TEST_F(Joystick, SizesBecomePixelRadiiThroughTheCanvasScaleFactor) {
  Ready();
  EXPECT_FLOAT_EQ(stick->CanvasScaleFactor(), 2.0f);
  // Sizes act as diameters in canvas units: 60 units times the scale of 2 are 120 px across, a
  // radius of 60 px.
  EXPECT_FLOAT_EQ(stick->KnobMovementRadiusInPixels(), 60.0f);
  EXPECT_FLOAT_EQ(stick->InputRadiusInPixels(), 180.0f);
  EXPECT_FLOAT_EQ(stick->TapRadiusInPixels(), 180.0f);
  EXPECT_EQ(JoystickController::Instance, stick);
  EXPECT_FALSE(stick->HasInput());
}

TEST_F(Joystick, InsideTheKnobCircleTheAxesAreProportionalBeyondItUnitLength) {
  Ready();
  Touch({30, 0});
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.5f);
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 0.0f);
  EXPECT_TRUE(stick->HasInput());
  EXPECT_FLOAT_EQ(KnobOffset().x, 30.0f);

  // Twice the knob radius: the axis stops at 1 and the knob at 60 px, while the reported distance
  // remains the finger's real 120 px.
  Touch({120, 0}, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 1.0f);
  EXPECT_FLOAT_EQ(KnobOffset().x, 60.0f);
  EXPECT_FLOAT_EQ(stick->DistanceBetweenTouchAndJoystick(), 120.0f);

  Touch({-90, 120}, TouchPhase::Moved);  // 150 px away: the unit vector
  EXPECT_NEAR(stick->GetXAxis(), -0.6f, 1e-6f);
  EXPECT_NEAR(stick->GetYAxis(), 0.8f, 1e-6f);
  EXPECT_EQ(stick->GetJoystickDirection(), Direction::None);  // Basic never reports one

  Lift();
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  EXPECT_FALSE(stick->HasInput());
  EXPECT_FLOAT_EQ(KnobOffset().Magnitude(), 0.0f);
}

struct ShapeCase {
  Type type;
  Vector2 offset;  // pixels from the base
  Vector2 axes;
  Direction direction;
};

class JoystickShapes : public Joystick, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(JoystickShapes, TypesShapeTheAxesAndReportTheirDirection) {
  const ShapeCase& c = GetParam();
  Ready({.joystickType = c.type});
  Touch(c.offset);
  EXPECT_FLOAT_EQ(stick->GetXAxis(), c.axes.x);
  EXPECT_FLOAT_EQ(stick->GetYAxis(), c.axes.y);
  EXPECT_EQ(stick->GetJoystickDirection(), c.direction);
  // The knob follows the shaped axes and not the finger: a DPad touch at (10, 10) gives axes (0,
  // 1) and puts the knob at (0, 60).
  EXPECT_FLOAT_EQ(KnobOffset().x, c.axes.x * 60.0f);
  EXPECT_FLOAT_EQ(KnobOffset().y, c.axes.y * 60.0f);
}

// Several rows pin down ties. On a DPad equal x and y go to the vertical, and a touch at the exact
// centre reads as Down. On an XPad an x of 0 counts as left. The combined types go diagonal
// between x = 12 / 60 = 0.2, still four-way, and 15 / 60 = 0.25. The single-axis types keep the
// proportional 30 / 60 = 0.5 and zero the other axis.
INSTANTIATE_TEST_SUITE_P(
    Table, JoystickShapes,
    ::testing::Values(
        ShapeCase{Type::DPad, {10, 10}, {0, 1}, Direction::Up},
        ShapeCase{Type::DPad, {0, 0}, {0, -1}, Direction::Down},
        ShapeCase{Type::DPadBoundless, {-40, 5}, {-1, 0}, Direction::Left},
        ShapeCase{Type::DPad, {40, -5}, {1, 0}, Direction::Right},
        ShapeCase{Type::XPad, {0, 30}, {-0.7f, 0.7f}, Direction::DiagonalUpLeft},
        ShapeCase{Type::XPadBoundless, {5, -5}, {0.7f, -0.7f}, Direction::DiagonalDownRight},
        ShapeCase{Type::DPadAndXPad, {12, 30}, {0, 1}, Direction::Up},  // X = 0.2: four-way
        ShapeCase{Type::DPadAndXPad, {15, 30}, {0.7f, 0.7f}, Direction::DiagonalUpRight},
        ShapeCase{Type::DPadAndXpadBoundless, {-15, -30}, {-0.7f, -0.7f},
                  Direction::DiagonalDownLeft},
        ShapeCase{Type::Horizontal, {30, 30}, {0.5f, 0}, Direction::None},
        ShapeCase{Type::VerticalBoundless, {30, 30}, {0, 0.5f}, Direction::None},
        ShapeCase{Type::BasicBoundless, {30, 30}, {0.5f, 0.5f}, Direction::None}));

TEST_F(Joystick, ANonBoundlessStickLetsGoBeyondTheInputRadiusABoundlessOneFollows) {
  Ready();
  Touch({50, 0});
  // One pixel past the 180 px input radius is enough to let go.
  Touch({181, 0}, TouchPhase::Moved);
  EXPECT_FALSE(stick->HasInput());
  EXPECT_EQ(Axes(), (Vector2{0, 0}));

  // The old stick has to be gone before another is built, because a second stick in the scene
  // removes itself.
  runner.GetEngine().Destroy(stick->Object());
  runner.Step();
  Ready({.joystickType = Type::BasicBoundless});
  // Finger 1 was never lifted, so the new stick is tried with a different finger.
  Touch({50, 0}, TouchPhase::Began, 2);
  Touch({400, 0}, TouchPhase::Moved, 2);
  EXPECT_TRUE(stick->HasInput());
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 1.0f);
}

TEST_F(Joystick, RestrictedStartTakesOnlyTouchesThatBeginInsideTheTapCircle) {
  Ready({.restrictInputStartToTap = true});
  Touch({200, 0});  // begins outside the 180 px tap radius
  EXPECT_FALSE(stick->HasInput());
  Touch({20, 0}, TouchPhase::Moved);  // slides inside: still not in control
  EXPECT_FALSE(stick->HasInput());
  Lift();

  Touch({20, 0}, TouchPhase::Began, 2);
  EXPECT_TRUE(stick->HasInput());
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 20.0f / 60.0f);
  Touch({190, 0}, TouchPhase::Moved, 2);  // beyond the input radius: released
  EXPECT_FALSE(stick->HasInput());
  Touch({20, 0}, TouchPhase::Moved, 2);  // the same finger cannot take control again
  EXPECT_FALSE(stick->HasInput());
}

TEST_F(Joystick, TheFingerNearerTheBaseSteers) {
  Ready();
  // Both touches land in one frame, 80 px and 30 px from the base. Finger 2 is nearer although it
  // came second, which gives y = -30 / 60 = -0.5.
  Finger(1, TouchPhase::Began, {80, 0});
  Finger(2, TouchPhase::Began, {0, -30});
  runner.Step();
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.0f);
  EXPECT_FLOAT_EQ(stick->GetYAxis(), -0.5f);
  // A tie goes to the earlier finger.
  Finger(1, TouchPhase::Moved, {30, 0});
  Finger(2, TouchPhase::Moved, {-30, 0});
  runner.Step();
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.5f);
}

TEST_F(Joystick, DisabledItReadsZeroAndReEnabledItWaitsForTheNextTouch) {
  Ready();
  Touch({30, 0});
  stick->DisableJoystick();
  // Disabling clears the axes at once, without waiting for a frame.
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  Touch({45, 0}, TouchPhase::Moved);
  EXPECT_FALSE(stick->IsTouched());
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  stick->EnableJoystick();
  EXPECT_FALSE(stick->HasInput());
  // The finger never left the screen. With no restricted start, its next frame is enough to take
  // the stick again, at 45 / 60 = 0.75.
  Touch({45, 0}, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.75f);
}

TEST_F(Joystick, WhileTheGameIsPausedTheStickIsFrozenInItsLastState) {
  Ready();
  Touch({30, 0});
  engine.GetTime().SetTimeScale(0.0f);
  // The frames still run at time scale 0, but the stick ignores the release and keeps 30 / 60 =
  // 0.5.
  Lift();
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.5f);
  Touch({0, 45});
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.5f);
  engine.GetTime().SetTimeScale(1.0f);
  // The first running frame picks up the touch that began during the pause: 45 / 60 = 0.75
  // upwards.
  runner.Step();
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 0.75f);
}

TEST_F(Joystick, AZeroKnobRadiusTakesTheUnitVectorAndNeverGivesNaN) {
  Ready({.knobMovementRadius = 0.0f});
  // Offset and radius are both zero here, so a plain division would be 0 / 0. The expected axes
  // are zero.
  Touch({0, 0});
  EXPECT_FALSE(std::isnan(stick->GetXAxis()));
  EXPECT_FALSE(std::isnan(stick->GetYAxis()));
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  EXPECT_FALSE(std::isnan(KnobOffset().x));
  // With a radius of 0 a touch off the centre lies beyond the circle, so even 10 px gives full
  // length.
  Touch({0, 10}, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 1.0f);
}

TEST_F(Joystick, WithNoTouchTheHeldMouseSteersAndReleasingLetsGo) {
  Ready();
  engine.PushInput(InputEvent::Mouse(
      {.action = MouseButtonAction::Down, .button = 0, .x = home.x, .y = home.y + 30}));
  runner.Step();
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 0.5f);
  runner.Step();  // still held
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 0.5f);
  engine.PushInput(InputEvent::Mouse(
      {.action = MouseButtonAction::Up, .button = 0, .x = home.x, .y = home.y + 30}));
  runner.Step();
  runner.Step();
  EXPECT_FALSE(stick->HasInput());
}

TEST_F(Joystick, SnappingMovesTheBaseToTheFirstTouchAndHomeOnRelease) {
  Ready({.restrictInputStartToTap = true, .snapJoystickBaseToFirstTouch = true});
  Touch({40, 20});
  EXPECT_TRUE(stick->HasInput());
  // The base has jumped under the finger, so the first touch has no offset to report.
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(stick->Base()->Position().x, home.x + 40);
  // Offsets count from home, but the base now sits at x + 40, so the finger is 30 px from it: 30 /
  // 60 = 0.5.
  Touch({70, 20}, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 0.5f);
  Lift();
  EXPECT_FLOAT_EQ(stick->Base()->Position().x, home.x);
  EXPECT_EQ(stick->OriginalPosition(), home);
}

TEST_F(Joystick, SettingsAreNormalisedWhenCreated) {
  Ready({.inputRadius = 100.0f, .tapRadius = 180.0f, .snapJoystickBaseToFirstTouch = true});
  EXPECT_FALSE(stick->IsBoundless());
  // The tap radius is cut down from 180 to the input radius of 100; a touch could otherwise begin
  // in a place where the stick lets go.
  EXPECT_FLOAT_EQ(stick->TapRadius(), 100.0f);
  EXPECT_FALSE(stick->SnapsBaseToFirstTouch());  // no restricted start: no snapping
  EXPECT_FALSE(stick->ShowSnapJoystickBaseToFirstTouch());
}

TEST_F(Joystick, KeysAndGamepadSteerTheSameAxesWithoutTakingTouchControl) {
  Ready({.joystickType = Type::DPad, .restrictInputStartToTap = true});
  engine.PushInput(InputEvent::Axis({.x = 0.6f, .y = 0.2f}));
  runner.Step();
  // The x of 0.6 outweighs the y of 0.2, so the four-way shape turns the pair into (1, 0).
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 1.0f);  // shaped like a touch: four-way
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 0.0f);
  EXPECT_EQ(stick->GetJoystickDirection(), Direction::Right);
  EXPECT_FALSE(stick->HasInput());
  EXPECT_TRUE(stick->IsSteeredByKeys());
  EXPECT_FLOAT_EQ(KnobOffset().x, 60.0f);

  Touch({0, 30});  // a touch inside the tap circle takes over at once
  EXPECT_TRUE(stick->HasInput());
  EXPECT_FLOAT_EQ(stick->GetYAxis(), 1.0f);
  EXPECT_FALSE(stick->IsSteeredByKeys());
  Lift();
  EXPECT_FLOAT_EQ(stick->GetXAxis(), 1.0f);  // the stick is still held

  // An axis keeps its last value until another event changes it, so centring the stick needs an
  // explicit zero.
  engine.PushInput(InputEvent::Axis({.x = 0.0f, .y = 0.0f}));
  runner.Step();
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  EXPECT_FALSE(stick->IsSteeredByKeys());
}

TEST_F(Joystick, ASecondStickInTheSceneRemovesItself) {
  Ready();
  JoystickController* first = stick;
  // Make is called without Ready's step, so the next check shows the removal happens during
  // creation. It also overwrites the stick member, which is why the first one was saved
  // beforehand.
  JoystickController& second = Make();
  EXPECT_TRUE(second.Object().IsDestroyed());
  runner.Step();
  EXPECT_EQ(JoystickController::Instance, first);
}

}  // namespace
}  // namespace hs
