/*
 * Builds a real scroll view with pages and two buttons, then moves it by touches, by direct drag
 * calls and by page methods. The pager lays out the pages, picks a target page and glides the
 * content there over several frames. CurrentPage() names the target at once, while the content's
 * position follows later, so tests read the page straight after a call and the position after
 * Settle().
 */
#include "ui/ui_scroll_rect_snap_scroll.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/rect_transform.hpp"
#include "host/core/time.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/ui/scroll_rect.hpp"
#include "ui/canvas_fixture.hpp"

namespace hs {
namespace {

// A pager 300.7 x 200 at the canvas centre (screen x 329.65..630.35) over `pages` pages, with
// its two page buttons and their icons.
class SnapScrollTest : public test::CanvasTest {
 protected:
  // These pointers refer to objects in the scene and show what the latest Build made, except for
  // the buttons and icons when a test supplied its own.
  UIScrollRectSnapScroll* pager = nullptr;
  RectTransform* content = nullptr;
  Button* previous = nullptr;
  Button* next = nullptr;
  Image* previousIcon = nullptr;
  Image* nextIcon = nullptr;

  void SetUp() override { runner.Step(); }
  // Returns the button and hands back its icon through the reference parameter. The icon is a
  // child object, so it can fade separately from the button's own image.
  Button& PageButton(const char* name, Image*& icon) {
    SceneObject& o = RectTransform::Create(canvas, name, {.anchoredPosition = {0, -200}}).Object();
    o.AddComponent<Image>();
    icon = &RectTransform::Create(o, "Icon", {}).Object().AddComponent<Image>();
    return o.AddComponent<Button>();
  }
  // May be called more than once in a test. An unset previous button in the config means that both
  // buttons are made here; otherwise the config is used as given and the members keep their older
  // values.
  void Build(int pages, UIScrollRectSnapScroll::Config config = {}, bool horizontal = true,
             bool vertical = false) {
    Engine::BuildScope scope(engine);
    SceneObject& view =
        RectTransform::Create(canvas, "Pager", {.sizeDelta = {300.7f, 200}}).Object();
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    content = &RectTransform::Create(view, "Content",
                                     {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {0, 0}});
    for (int i = 0; i < pages; ++i) {
      // The pages all get the same default position, so any side-by-side order seen later is the
      // pager's work.
      RectTransform::Create(content->Object(), "Page " + std::to_string(i), {.sizeDelta = {300, 200}})
          .Object()
          .AddComponent<Image>();
    }
    scroll.SetContent(content);
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(vertical);
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);  // the pager holds the pages
    if (config.previousPageButton == nullptr) {
      previous = &PageButton("Previous", previousIcon);
      next = &PageButton("Next", nextIcon);
      config.previousPageButton = previous;
      config.nextPageButton = next;
      config.previousPageButtonChildImage = previousIcon;
      config.nextPageButtonChildImage = nextIcon;
    }
    // Added last, once the content, pages, axes and buttons are in place. The layout is finished
    // when Build returns, before any frame has run.
    pager = &view.AddComponent<UIScrollRectSnapScroll>(config);
  }
  float ContentX() const { return content->AnchoredPosition().x; }
  void Settle() {
    // The limit of 120 frames keeps a glide that never ends from hanging the test; the position
    // check that follows then fails instead.
    for (int i = 0; i < 120 && pager->Lerping(); ++i) runner.Step();
  }
  void Finger(TouchPhase phase, float x) {
    // Each touch event gets its own frame, so the phases arrive one after another.
    engine.PushInput(InputEvent::Touch({.phase = phase, .x = x, .y = 320}));
    runner.Step();
  }
  // A drag whose content moves `units` to the left (right when negative): the first 10 pixels
  // open the drag and move nothing.
  void DragContent(float units) {
    // For 50 units the finger goes 480, 470, 420, which is 50 to the left after the opening 10.
    // For -50 it goes 480, 490, 540.
    const float from = 480.0f;
    const float sign = units < 0.0f ? 1.0f : -1.0f;
    Finger(TouchPhase::Began, from);
    Finger(TouchPhase::Moved, from + sign * 10.0f);
    Finger(TouchPhase::Moved, from + sign * 10.0f - units);
    Finger(TouchPhase::Ended, from + sign * 10.0f - units);
  }
};

TEST_F(SnapScrollTest, APageIsTheViewsWholeWidthAndThePagesLieSideBySide) {
  Build(3);
  EXPECT_TRUE(pager->Horizontal());
  // The view is 300.7 wide but a page counts as 300, so three pages need 900 and every position
  // stays a whole number.
  EXPECT_EQ(content->SizeDelta(), (Vector2{900, 0}));
  EXPECT_EQ(content->AnchoredPosition(), (Vector2{450, 0}));  // before the first glide
  const std::vector<float> pageX{-300, 0, 300};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(content->Object().GetChild(i)->Rect()->AnchoredPosition().x, pageX[i]) << i;
  }
  // These are positions of the content, not of the pages. Showing the page at x -300 means moving
  // the content to +300, hence the reversed signs.
  EXPECT_EQ(pager->PagePositions(),
            (std::vector<Vector2>{{300, 0}, {0, 0}, {-300, 0}}));
  Settle();
  // An exact comparison: the glide must end on the page position itself, not merely close to it.
  EXPECT_EQ(ContentX(), 300.0f);  // on the start page
}

TEST_F(SnapScrollTest, ShortDragsGlideBackFlicksStepAPageAndLongDragsGoToTheNearest) {
  struct Case {
    float units;
    int page;
  };
  // From page 1: under the 3-unit flick threshold, a flick either way, a whole page's drag.
  const std::vector<Case> cases = {{2, 1}, {50, 2}, {-50, 0}, {300, 2}, {-350, 0}};
  // A drag of 50 is still nearest to page 1 but turns the page because it counts as a flick. A
  // drag of -350 puts the content at 350, where the nearest position is page 0 at 300.
  Build(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    // Brings the content back to x 0 without a glide, so each case starts from the same place.
    pager->SetPageNoAnimation(1);
    DragContent(c.units);
    EXPECT_EQ(pager->CurrentPage(), c.page);
    Settle();
    EXPECT_EQ(ContentX(), pager->PagePositions()[static_cast<std::size_t>(c.page)].x);
  }
}

TEST_F(SnapScrollTest, ADragThatEndsWithoutMovingGlidesToTheNearestPage) {
  Build(3);
  pager->SetPageNoAnimation(2);
  content->SetAnchoredPosition({-40, 0});  // nearer page 1 (at 0) than page 2 (at -300)
  PointerEventData data;
  // The handlers are called directly because a touch drag cannot end with no movement at all. From
  // -40, page 1 is 40 units away and page 2 is 260, so the target drops from 2 to 1.
  pager->OnBeginDrag(data);
  pager->OnEndDrag(data);
  EXPECT_EQ(pager->CurrentPage(), 1);
  Settle();
  EXPECT_EQ(ContentX(), 0.0f);
}

TEST_F(SnapScrollTest, EveryPageStepIsClampedAndTheButtonsShowTheEnds) {
  Build(3);
  pager->LastPage();
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_TRUE(pager->OnLastPage());
  EXPECT_FALSE(next->Interactable());
  // A step past the end leaves the page where it is instead of wrapping round to the first.
  pager->NextPage();
  EXPECT_EQ(pager->CurrentPage(), 2);
  pager->LerpToPage(-5);
  EXPECT_EQ(pager->CurrentPage(), 0);
  pager->SetPageNoAnimation(7);
  EXPECT_EQ(pager->CurrentPage(), 2);
  // No frame has run since the call, so the content was placed at once.
  EXPECT_EQ(ContentX(), -300.0f);
  pager->FirstPage();
  runner.Step();  // the fades are zero-length tweens
  EXPECT_FALSE(previous->Interactable());
  // An icon is dimmed to 0.6 while its button is disabled and returns to full opacity when the
  // button is usable.
  EXPECT_FLOAT_EQ(previousIcon->Alpha(), 0.6f);
  EXPECT_TRUE(next->Interactable());
  EXPECT_FLOAT_EQ(nextIcon->Alpha(), 1.0f);
}

TEST_F(SnapScrollTest, AOnePagePagerDisablesBothButtonsAndAMissingIconSkipsOnlyItsFade) {
  // The only page is both the first and the last, so neither button has anywhere to go.
  Build(1, {.previousPageButton = nullptr});
  runner.Step();
  EXPECT_FALSE(previous->Interactable());
  EXPECT_FALSE(next->Interactable());
  EXPECT_FLOAT_EQ(nextIcon->Alpha(), 0.6f);

  // Without the previous icon the next button is still kept right.
  Image* spareIcon = nullptr;
  Button& back = PageButton("Back", spareIcon);
  // This second call overwrites spareIcon, which now holds the icon of Forward, as the config
  // below needs.
  Button& forward = PageButton("Forward", spareIcon);
  Build(3, {.previousPageButton = &back, .nextPageButton = &forward,
            .nextPageButtonChildImage = spareIcon});
  pager->LastPage();
  EXPECT_TRUE(back.Interactable());
  EXPECT_FALSE(forward.Interactable());
}

TEST_F(SnapScrollTest, AGlideWaitsWhileTheGameIsPausedAndFinishesOnceItRuns) {
  Build(3);
  // Finishes the opening glide first, so that 300 is a settled position and any later movement
  // comes from SetPage.
  Settle();
  engine.GetTime().SetTimeScale(0.0f);
  pager->SetPage(2);
  for (int i = 0; i < 30; ++i) runner.Step();
  EXPECT_EQ(ContentX(), 300.0f);
  // The glide is only held up: it keeps its target through 30 paused frames and continues when the
  // time scale returns to 1.
  EXPECT_TRUE(pager->Lerping());
  engine.GetTime().SetTimeScale(1.0f);
  Settle();
  EXPECT_EQ(ContentX(), -300.0f);
}

TEST_F(SnapScrollTest, APagerWithNoPagesDoesNothingAndBothAxesFallBackToHorizontal) {
  // With no pages there is no valid index, so every step must settle on 0 without reading a page
  // position. Enabling both axes checks the fallback in the same build.
  Build(0, {}, true, true);
  EXPECT_TRUE(pager->Horizontal());
  pager->NextPage();
  pager->LastPage();
  pager->SetPageNoAnimation(3);
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_EQ(pager->GetNearestPage(), 0);
  PointerEventData data;
  pager->OnBeginDrag(data);
  pager->OnEndDrag(data);
  runner.Step();
  // Neither the page calls nor the drag may leave a glide running, as there is no page for it to
  // reach.
  EXPECT_FALSE(pager->Lerping());
}

}  // namespace
}  // namespace hs
