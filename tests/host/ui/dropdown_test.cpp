#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/button.hpp"
#include "host/ui/dropdown.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "widget_fixture.hpp"

namespace hs {
namespace {

const std::vector<std::string> kMonths{"January", "February", "March",     "April",
                                       "May",     "June",     "July",      "August",
                                       "September", "October", "November", "December"};

// A 200 x 40 month dropdown at the canvas centre (screen y 300..340) showing six rows at a time,
// and a button at the bottom left that a click outside the list must not reach.
class DropdownTest : public test::WidgetTest {
 protected:
  RectTransform& box = MakeRect(canvas.Object(), "Month", {}, {200, 40});
  Dropdown& dropdown = box.Object().AddComponent<Dropdown>();
  Text& caption = MakeRect(box.Object(), "Label", {}, {180, 40}).Object().AddComponent<Text>();
  std::vector<int> changes;
  int behind = 0;

  void SetUp() override {
    box.Object().AddComponent<Image>();
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(kMonths);
    dropdown.OnValueChanged().AddListener([this](int v) { changes.push_back(v); });
    RectTransform& other = MakeRect(canvas.Object(), "Behind", {-430, -290}, {100, 60});
    other.Object().AddComponent<Image>();
    other.Object().AddComponent<Button>().OnClick().AddListener([this] { ++behind; });
  }
};

TEST_F(DropdownTest, AClickOpensTheListBelowAndAPickSetsTheValueAndClosesIt) {
  EXPECT_EQ(caption.GetText(), "January");
  Tap(kCentre);
  ASSERT_TRUE(dropdown.IsExpanded());
  SceneObject* april = dropdown.ItemObject(3);
  ASSERT_NE(april, nullptr);
  // The list hangs from the dropdown's bottom edge, as wide as it: 6 rows of 40 and padding.
  const DrawRect list = april->Parent()->Parent()->Parent()->Rect()->ScreenRect();
  EXPECT_EQ(list, (DrawRect{380, 300 - 252, 200, 252}));
  EXPECT_EQ(events.Click(*april), EventSystem::ClickResult::Clicked);
  EXPECT_EQ(dropdown.Value(), 3);
  EXPECT_EQ(caption.GetText(), "April");
  EXPECT_EQ(changes, (std::vector<int>{3}));
  EXPECT_FALSE(dropdown.IsExpanded());
  Tap(kCentre);  // opens again: the list went at once
  EXPECT_TRUE(dropdown.IsExpanded());
}

TEST_F(DropdownTest, AClickOutsideClosesTheListWithTheValueUnchangedAndReachesNothingElse) {
  Tap(kCentre);
  ASSERT_TRUE(dropdown.IsExpanded());
  Tap({50, 50});  // on the button behind, under the blocker
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(behind, 0);
  Tap({50, 50});
  EXPECT_EQ(behind, 1);
}

TEST_F(DropdownTest, TheListScrollsToTheChosenRowAndOpensAboveWhenThereIsNoRoomBelow) {
  dropdown.SetValueWithoutNotify(10);
  box.SetAnchoredPosition({0, -250});  // near the bottom: screen y 50..90
  Tap(kCentre + Vector2{0, -250});
  ASSERT_TRUE(dropdown.IsExpanded());
  const DrawRect list = dropdown.ItemObject(0)->Parent()->Parent()->Parent()->Rect()->ScreenRect();
  EXPECT_EQ(list.y, 90.0f);  // on top of the dropdown
  EXPECT_EQ(events.Click(*dropdown.ItemObject(0)), EventSystem::ClickResult::Blocked);  // scrolled away
  dropdown.ScrollToItem(0);
  EXPECT_EQ(events.Click(*dropdown.ItemObject(0)), EventSystem::ClickResult::Clicked);
  EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(DropdownTest, ANonInteractableDropdownDoesNotOpen) {
  dropdown.SetInteractable(false);
  Tap(kCentre);
  EXPECT_FALSE(dropdown.IsExpanded());
}

}  // namespace
}  // namespace hs
