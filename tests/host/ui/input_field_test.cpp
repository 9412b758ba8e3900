/*
 * Exercises a text field from focus to the end of an edit: taps move the focus, and typed text and
 * keys are pushed as input events and handled in the next frame. Listeners record value changes
 * and finished edits in two lists, while the label, the placeholder and the app's text input state
 * show the visible effects. A field must be tapped before it accepts typing, and an edit ends on
 * Return or on a press elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/app_control.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/layout_system.hpp"
#include "host/ui/text.hpp"
#include "platform/headless/approximate_text_measurer.hpp"
#include "widget_fixture.hpp"

namespace hs {
namespace {

// A 300 x 50 year field at the canvas centre, showing its value in a left-aligned label, and a
// button elsewhere to take the focus away.
class InputFieldTest : public test::WidgetTest {
 protected:
  AppControl app;
  // Declared before the layout system, which takes its address.
  ApproximateTextMeasurer measurer;
  LayoutSystem layout{engine, &measurer};
  RectTransform& box = MakeRect(canvas.Object(), "Year", {}, {300, 50});
  InputField& field = box.Object().AddComponent<InputField>();
  // Stretched over the field but 20 narrower, so 280 wide in the 300-wide box.
  Text& label = RectTransform::Create(box.Object(), "Text",
                                      {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, 0}})
                    .Object()
                    .AddComponent<Text>();
  Text& placeholder = RectTransform::Create(box.Object(), "Placeholder",
                                            {.anchorMin = {0, 0}, .anchorMax = {1, 1}})
                          .Object()
                          .AddComponent<Text>();
  std::vector<std::string> edits;
  std::vector<std::string> changes;

  void SetUp() override {
    events.SetAppControl(&app);
    box.Object().AddComponent<Image>();
    label.SetFontSize(30);
    // Left alignment makes the end of the text the label's left edge plus the text width, which
    // the caret test relies on.
    label.SetAlignment(TextAlignment::MiddleLeft);
    placeholder.SetText("Year");
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.OnEndEdit().AddListener([this](const std::string& t) { edits.push_back(t); });
    field.OnValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
    RectTransform& other = MakeRect(canvas.Object(), "Other", {0, -200}, {100, 50});
    other.Object().AddComponent<Image>();
    other.Object().AddComponent<Button>();
  }
  // The engine outlives the journals and ends an open edit as it goes.
  void TearDown() override {
    field.OnEndEdit().RemoveAllListeners();
    field.OnValueChanged().RemoveAllListeners();
  }
  // Pushes the whole string as events of a single frame, so it counts as one edit of the value
  // however many characters it has.
  void Type(std::string_view text) {
    std::vector<InputEvent> typed;
    AppendTextEvents(text, typed);
    engine.PushInput(typed);
    runner.Step();
  }
  // A press without a later release leaves the key held, and a held Backspace goes on deleting.
  void Key(KeyCode key, bool down) {
    engine.PushInput(InputEvent::Key({.key = key, .down = down}));
    runner.Step();
  }
};

TEST_F(InputFieldTest, APressFocusesItAndTheIntegerTypeTakesOnlyDigitsUpToTheLimit) {
  field.SetContentType(InputField::ContentType::IntegerNumber);
  field.SetCharacterLimit(4);
  // Were this accepted, the text would start with "12" and `changes` would hold an extra entry at
  // the end.
  Type("12");  // not focused: nothing goes in
  EXPECT_EQ(field.GetText(), "");
  EXPECT_FALSE(app.TextInputActive());
  Tap(kCentre);
  EXPECT_TRUE(field.IsFocused());
  EXPECT_EQ(events.CurrentSelected(), &box.Object());
  EXPECT_TRUE(app.TextInputActive());
  Type("1a9-9 07");
  EXPECT_EQ(field.GetText(), "1990");  // letters, signs and spaces dropped; the 7 is past 4
  EXPECT_EQ(label.GetText(), "1990");
  EXPECT_FALSE(placeholder.Enabled());
  EXPECT_EQ(changes.size(), 1u);  // one typing frame, one change
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnceAndTurnsTextInputOff) {
  Tap(kCentre);
  // The accented letter takes two bytes in UTF-8. Backspace removes the "!" and must leave both
  // bytes in place.
  Type("Hi \xC3\xA9!");
  Key(KeyCode::Backspace, true);
  // Released so that the key does not repeat during the frames that follow.
  Key(KeyCode::Backspace, false);
  EXPECT_EQ(field.GetText(), "Hi \xC3\xA9");  // the last character, whole
  Key(KeyCode::Return, true);
  EXPECT_EQ(edits, (std::vector<std::string>{"Hi \xC3\xA9"}));
  EXPECT_FALSE(field.IsFocused());
  // Return drops the selection as well as the field's own focus.
  EXPECT_EQ(events.CurrentSelected(), nullptr);
  EXPECT_FALSE(app.TextInputActive());
  Tap(kCentre + Vector2{0, -200});  // already ended: the focus loss tells nobody again
  EXPECT_EQ(edits.size(), 1u);
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndANonInteractableFieldTakesNoFocus) {
  Tap(kCentre);
  Type("Harbour");
  Tap(kCentre + Vector2{0, -200});  // the other button
  EXPECT_EQ(edits, (std::vector<std::string>{"Harbour"}));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(app.TextInputActive());
  // Set after the edit has ended, so the tap below tests taking the focus and not losing it.
  field.SetInteractable(false);
  Tap(kCentre);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(app.TextInputActive());
}

TEST_F(InputFieldTest, AHeldBackspaceRepeatsAfterItsDelay) {
  Tap(kCentre);
  Type("abcdefghij");
  // Sent once and never released: the repeats must come from the field's own timing as frames
  // pass.
  engine.PushInput(InputEvent::Key({.key = KeyCode::Backspace, .down = true}));
  runner.RunFrames(30);  // 0.5 s: the first delete only
  EXPECT_EQ(field.GetText(), "abcdefghi");
  // Nine letters less four repeats leaves five.
  runner.RunFrames(12);  // 0.2 s more: four repeats
  EXPECT_EQ(field.GetText(), "abcde");
}

TEST_F(InputFieldTest, TheCaretFollowsTheTextAndBlinksWhileFocused) {
  Tap(kCentre);
  Type("1990");
  const SceneObject* caret = label.Object().FindChild("Caret");
  ASSERT_NE(caret, nullptr);
  const auto* image = caret->GetComponent<Image>();
  EXPECT_TRUE(image->Enabled());
  // Uses the same measurer as the layout system, so the expected caret position rests on the same
  // text width.
  const float textWidth = label.GetLayoutSizes(RectTransform::Axis::Horizontal, &measurer).preferred;
  // With a zero width the next check would also pass for a caret stuck at the label's left edge.
  EXPECT_GT(textWidth, 0.0f);
  EXPECT_FLOAT_EQ(caret->Rect()->ScreenRect().x, label.Rect().ScreenRect().x + textWidth);
  runner.RunFrames(30);  // the off half of the blink
  EXPECT_FALSE(image->Enabled());
  runner.RunFrames(30);
  EXPECT_TRUE(image->Enabled());
  // Pressed while the caret is in its visible half, so it disappears because the edit ended and
  // not because of the blink.
  Key(KeyCode::Return, true);
  EXPECT_FALSE(image->Enabled());
}

}  // namespace
}  // namespace hs
