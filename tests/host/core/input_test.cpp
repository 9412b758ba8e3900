/*
 * Feeds hand-made batches of events to the input state, one batch per BeginFrame call, and checks
 * what a game would read during that frame. Held state, such as a finger, key or stick position,
 * carries over between calls, while presses, releases, wheel movement and typed text last for one
 * frame. An empty batch therefore matters as much as a full one: it is how a test lets a frame
 * pass so that one-frame state can expire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vector>

#include "host/core/input.hpp"

namespace hs {

namespace {
InputEvent TouchAt(int finger, TouchPhase phase, float x, float y) {
  return InputEvent::Touch({.fingerId = finger, .phase = phase, .x = x, .y = y});
}
InputEvent Key(KeyCode key, bool down) {
  return InputEvent::Key({.key = key, .down = down});
}
}  // namespace

TEST(Input, ATouchGoesThroughBeganMovedStationaryAndEndedOverFrames) {
  Input input;
  // Each inner list is one frame. The second has two moves of the same finger, which must still
  // show as a single touch.
  const std::vector<InputEvent> frames[] = {
      {TouchAt(3, TouchPhase::Began, 10, 20)},
      {TouchAt(3, TouchPhase::Moved, 15, 20), TouchAt(3, TouchPhase::Moved, 18, 24)},
      {},
      {TouchAt(3, TouchPhase::Ended, 18, 24)},
      {},
  };
  // Four entries for five frames, because the last frame expects no touch at all. An ended touch
  // is visible for one frame and is then dropped.
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                               TouchPhase::Ended};
  for (int f = 0; f < 4; ++f) {
    input.BeginFrame(frames[f]);
    ASSERT_EQ(input.TouchCount(), 1) << "frame " << f;
    EXPECT_EQ(input.GetTouch(0).phase, phases[f]) << "frame " << f;
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  }
  input.BeginFrame(frames[4]);
  EXPECT_EQ(input.TouchCount(), 0);
  input.BeginFrame(frames[1]);  // moves of an unknown finger are ignored
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, MovesAddUpWithinAFrame) {
  Input input;
  const InputEvent began[] = {TouchAt(1, TouchPhase::Began, 0, 0)};
  const InputEvent moves[] = {TouchAt(1, TouchPhase::Moved, 5, 0),
                              TouchAt(1, TouchPhase::Moved, 5, 7)};
  input.BeginFrame(began);
  input.BeginFrame(moves);
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{5, 7}));
  // The delta covers the whole frame, from (0,0) to (5,7). The last event alone would have given
  // (0,7).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 7}));
}

TEST(Input, ATapWithinOneFrameShowsBeganThenEndedSoItIsNotLost) {
  Input input;
  const InputEvent tap[] = {TouchAt(1, TouchPhase::Began, 5, 5),
                            TouchAt(1, TouchPhase::Ended, 6, 5)};
  input.BeginFrame(tap);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // The end arrived in the same batch as the start and was held back. This empty frame brings it
  // out, along with its position (6,5).
  input.BeginFrame({});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{6, 5}));
  input.BeginFrame({});
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, MultipleFingersKeepTheirOrderAndTheCapIsRespected) {
  Input input;
  std::vector<InputEvent> many;
  // Two fingers more than the cap. The surplus ones are dropped, and those already tracked keep
  // their places.
  for (int i = 0; i < Input::kMaxTouches + 2; ++i)
    many.push_back(TouchAt(i, TouchPhase::Began, 0, 0));
  input.BeginFrame(many);
  EXPECT_EQ(input.TouchCount(), Input::kMaxTouches);
  const InputEvent lift[] = {TouchAt(0, TouchPhase::Ended, 0, 0)};
  input.BeginFrame(lift);
  // During the lift itself finger 0 is still listed as ended. Only this further frame removes it,
  // and finger 1 then moves up to index 0.
  input.BeginFrame({});
  EXPECT_EQ(input.TouchCount(), Input::kMaxTouches - 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  // An index beyond the list is answered with a touch in the Ended phase, so a caller that reads
  // too far sees no live finger.
  EXPECT_EQ(input.GetTouch(99).phase, TouchPhase::Ended);
}

TEST(Input, ButtonsAndKeysReportDownAndUpOnlyInTheirFrame) {
  Input input;
  const InputEvent press[] = {
      InputEvent::Mouse({.action = MouseButtonAction::Down, .button = 0, .x = 4, .y = 9}),
      Key(KeyCode::Space, true), Key(KeyCode::Escape, true)};
  input.BeginFrame(press);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.MousePosition(), (Vector2{4, 9}));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.BackPressed());
  // Another down event for a key that is already held, with no release in between.
  const InputEvent repeat[] = {Key(KeyCode::Space, true)};
  input.BeginFrame(repeat);
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));  // a key repeat is not a new press
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  // Escape has not been released, so this shows that the back signal belongs to the frame of the
  // press and not to the time the key is held.
  EXPECT_FALSE(input.BackPressed());
  const InputEvent release[] = {
      InputEvent::Mouse({.action = MouseButtonAction::Up, .button = 0, .x = 4, .y = 9}),
      Key(KeyCode::Space, false)};
  input.BeginFrame(release);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  // A button that never had an event reads as not pressed.
  EXPECT_FALSE(input.GetMouseButton(7));
}

TEST(Input, WheelNotchesAddUpAndTypedTextJoinsInOrderForOneFrame) {
  Input input;
  std::vector<InputEvent> events{InputEvent::Wheel({.y = 1}), InputEvent::Wheel({.x = 0.5f, .y = 2})};
  AppendTextEvents("19", events);
  AppendTextEvents("90 \xC3\xA9", events);  // "90 é"
  input.BeginFrame(events);
  // The two notches sum per axis: x is 0 + 0.5 and y is 1 + 2.
  EXPECT_EQ(input.MouseScrollDelta(), (Vector2{0.5f, 3}));
  EXPECT_EQ(input.TypedText(), "1990 \xC3\xA9");
  input.BeginFrame({});
  EXPECT_EQ(input.MouseScrollDelta(), (Vector2{}));
  EXPECT_EQ(input.TypedText(), "");
}

TEST(Input, LongTextIsCutBetweenCharactersAndBrokenBytesAreDropped) {
  // 14 ASCII bytes, then a two-byte character that would cross the 15-byte event, then a lone
  // continuation byte.
  std::vector<InputEvent> events;
  AppendTextEvents("harbour-siege!\xC3\xA9\x80z", events);
  // The two-byte character would make 14 + 2 = 16 bytes, one too many, so it moves whole to the
  // second event. The stray byte is dropped and `z` follows directly.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_STREQ(events[0].text.text, "harbour-siege!");
  EXPECT_STREQ(events[1].text.text, "\xC3\xA9z");
  Input input;
  input.BeginFrame(events);
  EXPECT_EQ(input.TypedText(), "harbour-siege!\xC3\xA9z");
  // A flood beyond the frame's buffer keeps what fits, whole events only.
  std::vector<InputEvent> flood;
  AppendTextEvents(std::string(Input::kMaxTypedBytes + 40, 'x'), flood);
  input.BeginFrame(flood);
  EXPECT_LE(input.TypedText().size(), Input::kMaxTypedBytes);
  // An event that does not fit is left out whole, so the unused space can be at most one event's
  // worth of text.
  EXPECT_GE(input.TypedText().size(), Input::kMaxTypedBytes - TextEvent::kMaxBytes);
}

TEST(Input, SteeringComesFromTheGamepadOrElseTheKeys) {
  Input input;
  const InputEvent keys[] = {Key(KeyCode::Right, true), Key(KeyCode::W, true)};
  input.BeginFrame(keys);
  // Right and up together make (1,1), which is scaled to length 1, so each axis is 1 / sqrt(2),
  // about 0.7071.
  EXPECT_NEAR(input.SteeringAxis().x, 0.7071f, 1e-4f);
  EXPECT_NEAR(input.SteeringAxis().y, 0.7071f, 1e-4f);
  const InputEvent stick[] = {InputEvent::Axis({.x = -0.5f, .y = 3.0f})};
  input.BeginFrame(stick);
  // The keys are still held, but a deflected stick takes precedence. Its y of 3 is clamped to 1,
  // and -0.5 is within range and stays.
  EXPECT_EQ(input.SteeringAxis(), (Vector2{-0.5f, 1.0f}));
  const InputEvent centred[] = {InputEvent::Axis({.x = 0, .y = 0})};
  input.BeginFrame(centred);
  // With the stick back at zero, the keys held since the first frame steer again without any new
  // key event.
  EXPECT_NEAR(input.SteeringAxis().x, 0.7071f, 1e-4f);
}

TEST(Input, WindowEventsAreRemembered) {
  Input input;
  const InputEvent events[] = {
      InputEvent::App({.kind = AppEventKind::Resize, .width = 1280, .height = 720}),
      InputEvent::App({.kind = AppEventKind::Quit})};
  input.BeginFrame(events);
  EXPECT_EQ(input.ScreenWidth(), 1280);
  EXPECT_EQ(input.ScreenHeight(), 720);
  EXPECT_TRUE(input.QuitRequested());
}

}  // namespace hs
