#include <gtest/gtest.h>

#include <string>

#include "host/services/text_measurer.hpp"
#include "host/ui/content_size_fitter.hpp"
#include "host/ui/layout_element.hpp"
#include "host/ui/layout_group.hpp"
#include "host/ui/layout_system.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

// Every byte is half the size wide; a line is the size tall.
class HalfWidthMeasurer : public ITextMeasurer {
 public:
  float Width(std::string_view text, float size, bool) override {
    return 0.5f * size * static_cast<float>(text.size());
  }
  FontMetrics Metrics(float size, bool) override {
    return {.ascent = 0.8f * size, .descent = 0.2f * size, .lineHeight = size};
  }
};

class LayoutTest : public test::UiTest {
 protected:
  HalfWidthMeasurer measurer;
  LayoutSystem layout{engine, &measurer};
  Canvas& canvas = MakeCanvas();  // 960 x 640 at scale 1
  // A 300-wide panel, its top-left corner at the canvas's top-left, growing downwards.
  RectTransform& panel = RectTransform::Create(
      canvas.Object(), "Panel",
      {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {300, 10}});
  VerticalLayoutGroup& group = panel.Object().AddComponent<VerticalLayoutGroup>();

  void SetUp() override {
    group.SetPadding({.left = 10, .right = 20, .top = 5, .bottom = 15});
    group.SetSpacing(4);
  }
  RectTransform& Row(const std::string& name, Vector2 size) {
    return MakeRect(panel.Object(), name, {}, size);
  }
  // The child's rect in the panel's space, top-left origin (x right, y down).
  Vector2 TopLeftOf(const RectTransform& child) {
    const DrawRect r = child.RectInParent();
    return {r.x - panel.Rect().x, panel.Rect().YMax() - r.YMax()};
  }
};

TEST_F(LayoutTest, WithoutSizeControlChildrenKeepTheirSizesAndStackFromTheUpperLeft) {
  group.SetChildControlWidth(false);
  group.SetChildControlHeight(false);
  group.SetChildForceExpandWidth(false);
  group.SetChildForceExpandHeight(false);
  auto& fitter = panel.Object().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform& a = Row("A", {100, 30});
  RectTransform& b = Row("B", {50, 20});
  RectTransform& hidden = Row("Hidden", {80, 80});
  hidden.Object().SetActive(false);
  RectTransform& ignored = Row("Ignored", {80, 80});
  ignored.Object().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  RectTransform& c = Row("C", {70, 10});
  runner.Step();

  EXPECT_EQ(TopLeftOf(a), (Vector2{10, 5}));
  EXPECT_EQ(TopLeftOf(b), (Vector2{10, 39}));
  EXPECT_EQ(TopLeftOf(c), (Vector2{10, 63}));
  EXPECT_EQ(b.Size(), (Vector2{50, 20}));
  // 5 + 30 + 4 + 20 + 4 + 10 + 15, growing down from the top-left corner that stays put.
  EXPECT_EQ(panel.Size(), (Vector2{300, 88}));
  EXPECT_EQ(panel.ScreenRect(), (DrawRect{0, 640 - 88, 300, 88}));

  // A still layout writes nothing: the rows keep their world stamps.
  const std::uint64_t stamp = c.Object().WorldStamp();
  runner.Step();
  EXPECT_EQ(c.Object().WorldStamp(), stamp);
}

TEST_F(LayoutTest, ControlledChildrenFillTheWidthAndShareTheSpareHeightByFlexibleSize) {
  panel.SetSizeDelta({300, 200});
  group.SetChildForceExpandHeight(false);
  RectTransform& fixed = Row("Fixed", {1, 1});
  auto& fixedSizes = fixed.Object().AddComponent<LayoutElement>();
  fixedSizes.SetPreferredHeight(40);
  RectTransform& one = Row("One", {1, 1});
  one.Object().AddComponent<LayoutElement>().SetFlexibleHeight(1);
  RectTransform& three = Row("Three", {1, 1});
  three.Object().AddComponent<LayoutElement>().SetFlexibleHeight(3);
  runner.Step();

  // Inner height 200 - 20 - 2 x 4 spacing = 172: 40 for the fixed row, 132 shared 1 : 3.
  EXPECT_EQ(fixed.Size(), (Vector2{270, 40}));
  EXPECT_EQ(one.Size(), (Vector2{270, 33}));
  EXPECT_EQ(three.Size(), (Vector2{270, 99}));
  EXPECT_EQ(TopLeftOf(three), (Vector2{10, 5 + 40 + 4 + 33 + 4}));
}

TEST_F(LayoutTest, AFittedLabelIsAsWideAsItsTextAndAFittedPanelAsTallAsItsWrappedLines) {
  // A label that fits its text on one line: 12 bytes at size 20.
  RectTransform& title = MakeRect(canvas.Object(), "Title", {}, {10, 10});
  Text& titleText = title.Object().AddComponent<Text>();
  titleText.SetFontSize(20);
  titleText.SetText("Harbour news");
  auto& titleFit = title.Object().AddComponent<ContentSizeFitter>();
  titleFit.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  titleFit.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

  // A line in the panel: a 270-wide row of seven four-byte words at size 20 (10 units a byte,
  // 50 a word with its space) holds five words and wraps the last two onto a second line.
  auto& fitter = panel.Object().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  group.SetChildForceExpandHeight(false);
  RectTransform& line = Row("Line", {1, 1});
  Text& lineText = line.Object().AddComponent<Text>();
  lineText.SetFontSize(20);
  lineText.SetText("aaaa bbbb cccc dddd eeee ffff gggg");
  runner.Step();

  EXPECT_EQ(title.Size(), (Vector2{120, 20}));
  EXPECT_EQ(line.Size().x, 270.0f);
  EXPECT_EQ(line.Size().y, 40.0f);
  EXPECT_EQ(panel.Size().y, 5 + 40 + 15);

  lineText.SetText("short");
  runner.Step();
  EXPECT_EQ(panel.Size().y, 5 + 20 + 15);
}

}  // namespace
}  // namespace hs
