/*
 * Pushes hand-made SDL events onto SDL's queue and checks the InputEvents that SdlHost produces
 * from them. The fixture starts a host on headless drivers, drains its start-up events, and offers
 * helpers that fill in one kind of event each. A test pushes a sequence, polls once and compares
 * the kinds, order and values that come back, so filtering and merging show up as missing entries.
 * Some tests poll several times, because the host carries state such as held fingers and the
 * paused state from one poll to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/sdl/sdl_host.hpp"
#include "sdl_test_env.hpp"

namespace hs {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Init, because SDL reads the driver hints when it starts its subsystems.
    test::UseHeadlessSdlDrivers();
    ASSERT_TRUE(host.Init({.software = true, .fontDir = HS_BINARY_DIR "/assets/fonts"}))
        << host.Error();
    Poll();  // the start-up Resize and whatever the driver sends on its own
  }

  // Starts from an empty vector, so the result holds just what this poll delivered.
  std::vector<InputEvent> Poll() {
    std::vector<InputEvent> events;
    host.PollEvents(events);
    return events;
  }

  // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
  // and a negative value on error. A failed ASSERT here leaves only this helper, and the calling
  // test runs on.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(host.Window());
    Push(e);
  }

  // SDL gives finger positions as fractions of the window, 0 to 1, measured from the top left.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }

  // Only the scancode is filled in and the keycode stays 0, so a key can be recognised here by its
  // scancode alone.
  void PushKey(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    e.key.windowID = SDL_GetWindowID(host.Window());
    Push(e);
  }

  static int CountApp(const std::vector<InputEvent>& events, AppEventKind kind) {
    int n = 0;
    // The kind is tested first because the app part has meaning only for App events. Each match
    // adds 1.
    for (const InputEvent& e : events) n += e.kind == InputEventKind::App && e.app.kind == kind;
    return n;
  }

  SdlHost host;
};

// Needs a host of its own, since SetUp has already polled away the start-up Resize of the
// fixture's host.
TEST_F(SdlInputTest, TheFirstPollReportsTheOutputSize) {
  SdlHost fresh;
  host.Shutdown();  // the last SDL user quits SDL, which forgets its hints
  test::UseHeadlessSdlDrivers();
  ASSERT_TRUE(fresh.Init({.software = true, .fontDir = HS_BINARY_DIR "/assets/fonts"}));
  std::vector<InputEvent> events;
  fresh.PollEvents(events);
  ASSERT_EQ(CountApp(events, AppEventKind::Resize), 1);
  for (const InputEvent& e : events) {
    if (e.kind == InputEventKind::App && e.app.kind == AppEventKind::Resize) {
      EXPECT_EQ(e.app.width, 960);
      EXPECT_EQ(e.app.height, 640);
    }
  }
  events.clear();
  fresh.PollEvents(events);
  EXPECT_EQ(CountApp(events, AppEventKind::Resize), 0);
}

TEST_F(SdlInputTest, FingersAndTheMouseArriveInPixelsFromTheBottomLeft) {
  PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 78, 1.0f, 1.0f);
  PushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 99, 0.5f, 0.5f);  // never went down: dropped
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 100;
  click.button.y = 40;
  Push(click);
  const auto events = Poll();
  std::vector<TouchEvent> touches;
  std::vector<MouseEvent> mice;
  for (const InputEvent& e : events) {
    if (e.kind == InputEventKind::Touch) touches.push_back(e.touch);
    if (e.kind == InputEventKind::Mouse) mice.push_back(e.mouse);
  }
  // Five finger events went in and the stray lift of 99 is dropped. SDL's ids 77 and 78 become 0
  // and 1 in the order they went down. On the 960 x 640 output, (0.25, 0.25) lands at x = 0.25 *
  // 960 = 240 and y = (1 - 0.25) * 640 = 480.
  ASSERT_EQ(touches.size(), 4u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[0].fingerId, 0);
  EXPECT_FLOAT_EQ(touches[0].x, 240.0f);
  EXPECT_FLOAT_EQ(touches[0].y, 480.0f);
  EXPECT_EQ(touches[1].fingerId, 1);
  EXPECT_FLOAT_EQ(touches[1].x, 960.0f);
  EXPECT_FLOAT_EQ(touches[1].y, 0.0f);
  EXPECT_EQ(touches[2].phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(touches[2].y, 320.0f);
  EXPECT_EQ(touches[3].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[3].fingerId, 0);
  ASSERT_EQ(mice.size(), 1u);
  EXPECT_EQ(mice[0].action, MouseButtonAction::Down);
  EXPECT_FLOAT_EQ(mice[0].x, 100.0f);
  // Mouse positions arrive in pixels already, so only y is turned over: 640 - 40 = 600.
  EXPECT_FLOAT_EQ(mice[0].y, 600.0f);

  // The lifted finger's small id is free again.
  PushFinger(SDL_FINGERDOWN, 80, 0.0f, 0.0f);
  const auto again = Poll();
  ASSERT_FALSE(again.empty());
  // Finger 78 is still down and keeps id 1, so the new finger gets 0.
  EXPECT_EQ(again[0].touch.fingerId, 0);
}

TEST_F(SdlInputTest, WithMultiTouchOffOnlyOneFingerAtATimeIsReported) {
  AppControl control;
  control.SetMultiTouchEnabled(false);
  host.ApplyAppControl(control);
  PushFinger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
  PushFinger(SDL_FINGERDOWN, 6, 0.2f, 0.2f);  // ignored while 5 is down
  PushFinger(SDL_FINGERUP, 6, 0.2f, 0.2f);
  PushFinger(SDL_FINGERUP, 5, 0.1f, 0.1f);
  PushFinger(SDL_FINGERDOWN, 7, 0.3f, 0.3f);
  int touches = 0;
  for (const InputEvent& e : Poll()) touches += e.kind == InputEventKind::Touch;
  // Counted are 5 going down, 5 lifting and 7 going down. The lift of 6 is dropped as well, since
  // its press was never reported.
  EXPECT_EQ(touches, 3);
}

TEST_F(SdlInputTest, KeysAndGamepadMapToGameKeysAndTheStickToAnAxis) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_W, /*repeat=*/1);
  PushKey(SDL_KEYUP, SDL_SCANCODE_J);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_Q);  // not a game key
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_X;
  Push(button);
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32767;  // stick pushed up
  Push(axis);
  // Coming back to rest must still produce an event, or the game would go on seeing the last
  // deflection.
  axis.caxis.value = 1000;  // inside the dead zone: back to rest
  Push(axis);
  const auto events = Poll();
  std::vector<InputEvent> keys, axes;
  for (const InputEvent& e : events) {
    if (e.kind == InputEventKind::Key) keys.push_back(e);
    if (e.kind == InputEventKind::Axis) axes.push_back(e);
  }
  // Escape and the Android back key both arrive as Escape, then come W, the release of J and the
  // gamepad button. The repeated W and the Q leave nothing.
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].key.key, KeyCode::Escape);
  EXPECT_EQ(keys[1].key.key, KeyCode::Escape);
  EXPECT_EQ(keys[2].key.key, KeyCode::W);
  EXPECT_EQ(keys[3].key.key, KeyCode::J);
  EXPECT_FALSE(keys[3].key.down);
  EXPECT_EQ(keys[4].key.key, KeyCode::GamepadX);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_FLOAT_EQ(axes[0].axis.x, 0.0f);
  // SDL's stick axis is negative upwards, so the sign is flipped and full deflection becomes 1.
  EXPECT_FLOAT_EQ(axes[0].axis.y, 1.0f);
  EXPECT_FLOAT_EQ(axes[1].axis.y, 0.0f);
}

TEST_F(SdlInputTest, FocusLossAndMinimisingPauseOnceAndRegainingResumesOnce) {
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  // All three events are read in one poll, and the later two find the app already paused.
  auto events = Poll();
  EXPECT_EQ(CountApp(events, AppEventKind::Pause), 1);
  EXPECT_EQ(CountApp(events, AppEventKind::Resume), 0);

  // Restoring undoes the minimising but not the focus loss, so the pause has to last until focus
  // returns.
  PushWindow(SDL_WINDOWEVENT_RESTORED);  // still without focus
  events = Poll();
  EXPECT_EQ(CountApp(events, AppEventKind::Resume), 0);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  events = Poll();
  EXPECT_EQ(CountApp(events, AppEventKind::Resume), 1);
  EXPECT_EQ(CountApp(events, AppEventKind::Pause), 0);
}

TEST_F(SdlInputTest, TheWheelComesInNotchesUpAwayFromThePlayerAndTextOnlyWhileAskedFor) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(host.Window());
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1.0f;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: SDL gives it reversed
  Push(wheel);
  std::vector<InputEvent> events = Poll();
  // Any extra event would fail this, not just a second wheel event.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEventKind::Wheel);
  // The flipped direction means the value must be negated: 1 becomes -1.
  EXPECT_EQ(events[0].wheel.y, -1.0f);

  EXPECT_FALSE(SDL_IsTextInputActive());  // off until a text field asks
  AppControl control;
  control.SetTextInputActive(true);
  // Changing the AppControl alone does nothing to SDL; applying it is what switches text input on
  // and, further down, off.
  host.ApplyAppControl(control);
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = SDL_GetWindowID(host.Window());
  SDL_strlcpy(text.text.text, "1990", sizeof(text.text.text));
  Push(text);
  events = Poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEventKind::Text);
  EXPECT_STREQ(events[0].text.text, "1990");
  control.SetTextInputActive(false);
  host.ApplyAppControl(control);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

// SDL itself follows the closing of the last window with SDL_QUIT, so one click on the close
// button can bring both events and must still quit once.
TEST_F(SdlInputTest, ClosingTheWindowQuitsOnce) {
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_EQ(CountApp(Poll(), AppEventKind::Quit), 1);
}

}  // namespace
}  // namespace hs
