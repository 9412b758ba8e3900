/*
 * Plays short scripts against a small headless scene and checks both what the game's Update sees
 * and what the player reports. Play() parses the text, then for each frame lets the ScriptPlayer
 * act, steps the engine and calls onFrame, so a test can look at the state right after a chosen
 * frame. InputSpy copies the input during Update, and the button's listener adds to the fixture's
 * click count, which the spy also reads. A failure ends the run and comes back as a Status.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/script_player.hpp"
#include "testing/test_script.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

// Records what the frame's Update sees of the input.
class InputSpy : public Component {
 public:
  // Runs once per frame and reads the input as game code would. The click count is copied here
  // because its value after the frame could not tell whether the click came before or after
  // Update. firstTouch keeps its last value in frames without a touch.
  void Update() override {
    const Input& input = GetEngine().GetInput();
    if (input.GetKeyDown(KeyCode::Escape)) ++escapes;
    if (input.GetKey(KeyCode::D)) ++framesHoldingD;
    touches = input.TouchCount();
    if (touches > 0) firstTouch = input.GetTouch(0);
    if (input.GetMouseButtonDown(0)) ++mouseDowns;
    clicksSeenInUpdate = *clicks;
  }
  void OnApplicationPause(bool paused) override { pausedNow = paused; }

  // Borrowed from the fixture and read without a null check, so it must be set before the first
  // frame runs.
  const int* clicks = nullptr;
  int escapes = 0;
  int framesHoldingD = 0;
  int touches = 0;
  Touch firstTouch;
  int mouseDowns = 0;
  int clicksSeenInUpdate = 0;
  bool pausedNow = false;
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  // Builds the object path Canvas/UIGameOver/PlayAgain that the scripts name; renaming an object
  // here breaks their click lines.
  ScriptPlayerTest() {
    SceneObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    SceneObject& screen = canvasObject.CreateChild("UIGameOver");
    RectTransform::Attach(screen).SetSizeDelta({960, 640});
    SceneObject& play = screen.CreateChild("PlayAgain");
    RectTransform::Attach(play).SetSizeDelta({100, 60});
    play.AddComponent<Image>();
    play.AddComponent<Button>().OnClick().AddListener([this] { ++clicks; });
    spy = &engine.CreateObject("Spy").AddComponent<InputSpy>();
    spy->clicks = &clicks;
  }

  // Plays `text` for `frames` frames; stops at the first failure.
  Status Play(const std::string& text, int frames) {
    Result<TestScript> script = TestScript::Parse(text);
    // An ASSERT macro cannot be used here because it returns without a value, and Play() returns a
    // Status.
    EXPECT_TRUE(script) << script.Message();
    ScriptPlayer player(engine, std::move(script).Value(), nullptr, &device);
    for (int frame = 1; frame <= frames; ++frame) {
      // The player has to act before the step, or its input would reach the Update of the
      // following frame.
      player.BeforeFrame(frame);
      runner.Step();
      // A Status is true when all is well. The failing frame has already been stepped by now, but
      // onFrame is not called for it.
      if (!player.Failure()) return player.Failure();
      onFrame(frame);
    }
    return {};
  }

  // Members are built in this order: engine refers into runner, and events needs engine, so runner
  // must stay first. It is also destroyed after them.
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EventSystem events{engine};
  FixedDeviceInfo device;
  InputSpy* spy = nullptr;
  int clicks = 0;
  // Does nothing by default, so Play() can call it unchecked; calling an empty std::function would
  // throw.
  std::function<void(int)> onFrame = [](int) {};
};

TEST_F(ScriptPlayerTest, ActionsReachTheFrameTheyNameBeforeItsUpdate) {
  onFrame = [this](int frame) {
    if (frame == 2) {
      EXPECT_EQ(spy->clicksSeenInUpdate, 1) << "the click ran before Update";
    }
    if (frame == 3) {
      EXPECT_EQ(spy->escapes, 1);
    }
    if (frame == 4) {
      EXPECT_EQ(spy->touches, 1);
      EXPECT_EQ(spy->firstTouch.fingerId, 3);
      EXPECT_EQ(spy->firstTouch.phase, TouchPhase::Began);
      EXPECT_FLOAT_EQ(spy->firstTouch.position.x, 40.0f);
    }
    if (frame == 5) {
      EXPECT_TRUE(spy->pausedNow);
    }
    if (frame == 6) {
      EXPECT_FALSE(device.InternetReachable());
    }
  };
  // D goes down in frame 7 and up in frame 9. The release is applied before the Update of frame 9,
  // so the spy counts two frames of holding. The mouse button is not released, yet its down edge
  // must be counted once.
  Status s = Play(
      "{\"frame\": 2, \"click\": \"Canvas/UIGameOver/PlayAgain\"}\n"
      "{\"frame\": 3, \"key\": \"Escape\"}\n"
      "{\"frame\": 4, \"touch\": {\"id\": 3, \"phase\": \"began\", \"x\": 40, \"y\": 50}}\n"
      "{\"frame\": 5, \"touch\": {\"id\": 3, \"phase\": \"ended\", \"x\": 40, \"y\": 50}}\n"
      "{\"frame\": 5, \"pause\": true}\n"
      "{\"frame\": 6, \"network\": \"offline\"}\n"
      "{\"frame\": 7, \"key\": {\"name\": \"D\", \"action\": \"down\"}}\n"
      "{\"frame\": 9, \"key\": {\"name\": \"D\", \"action\": \"up\"}}\n"
      "{\"frame\": 10, \"mouse\": {\"x\": 5, \"y\": 5, \"button\": \"down\"}}\n",
      12);
  ASSERT_TRUE(s) << s.Message();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(spy->escapes, 1);
  EXPECT_EQ(spy->framesHoldingD, 2);  // frames 7 and 8
  EXPECT_EQ(spy->mouseDowns, 1);
}

TEST_F(ScriptPlayerTest, AClickThatCannotLandStopsTheScriptWithItsLineAndFrame) {
  // The message gives the line within the script and the frame it names, here 2 and 3, although
  // the failing click is the second action.
  Status s = Play(
      "{\"frame\": 1, \"key\": \"Escape\"}\n"
      "{\"frame\": 3, \"click\": \"Canvas/UIGameOver/Missing\"}\n",
      5);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.Message(), "script line 2 (frame 3): click \"Canvas/UIGameOver/Missing\": not found");

  // The button is now on the path but hidden with its parent, which must be reported differently
  // from a missing object. This second Play() makes a new player that counts from frame 1 again on
  // the same engine.
  engine.FindObject("UIGameOver")->SetActive(false);
  s = Play("{\"frame\": 1, \"click\": \"Canvas/UIGameOver/PlayAgain\"}\n", 2);
  ASSERT_FALSE(s);
  EXPECT_NE(s.Message().find("inactive"), std::string::npos) << s.Message();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptPlayerTest, AStickWithoutAJoystickIsAScriptError) {
  // The line itself parses; the failure comes from playing it, since this scene has no joystick to
  // move.
  Status s = Play("{\"frame\": 2, \"stick\": [1, 0]}\n", 3);
  ASSERT_FALSE(s);
  EXPECT_NE(s.Message().find("no on-screen joystick"), std::string::npos) << s.Message();
}

}  // namespace
}  // namespace hs
