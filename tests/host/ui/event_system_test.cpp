/*
 * Drives the UI event routing with synthetic touch and mouse input and checks which object
 * receives each press, release, click and drag. Input is pushed to the engine and handled when the
 * runner steps a frame, so effects are checked after the step; clicks by path run at once, without
 * one. Outcomes are read from click counters captured by reference in button listeners, or from a
 * journal of event names that probe components append to. The expected journals fix the order of
 * events as well as their receivers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/button.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

// Writes every pointer event it receives into a journal as "<name>.<Event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  // Holds the journal by reference and appends to it, so events stay in the order they arrived;
  // the list must outlive the events sent to the probe.
  PointerProbe(std::vector<std::string>& journal, std::string name)
      : _journal(journal), _name(std::move(name)) {}
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  // Keeps the point where the pointer went down, which differs from where it was when the drag
  // began.
  void OnBeginDrag(PointerEventData& d) override {
    Note("BeginDrag");
    pressPosition = d.pressPosition;
  }
  // Overwritten by each drag event, so it holds the latest step and not the total distance.
  void OnDrag(PointerEventData& d) override {
    Note("Drag");
    lastDelta = d.delta;
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

  Vector2 pressPosition;
  Vector2 lastDelta;

 private:
  void Note(const char* what) { _journal.push_back(_name + "." + what); }
  std::vector<std::string>& _journal;
  std::string _name;
};

class EventSystemTest : public test::UiTest {
 protected:
  // The engine comes from the base fixture, so it is already built when this member and the canvas
  // below are initialised.
  EventSystem events{engine};
  std::vector<std::string> journal;
  Canvas& canvas = MakeCanvas();  // 960 x 640 at scale 1

  // A button with an image at `position` (canvas centre = origin), counting its clicks.
  Button& MakeButton(SceneObject& parent, std::string name, Vector2 position, int& clicks) {
    // The image gives the pointer something to hit, and the button on the same object handles it.
    // The listener keeps a reference to `clicks`, so the counter must live as long as clicks can
    // arrive.
    RectTransform& rect = MakeRect(parent, std::move(name), position, {100, 60});
    rect.Object().AddComponent<Image>();
    Button& button = rect.Object().AddComponent<Button>();
    button.OnClick().AddListener([&clicks] { ++clicks; });
    return button;
  }

  // Sends one touch event and runs one frame, so consecutive calls land in separate frames.
  // Coordinates are screen pixels, while MakeRect positions count from the canvas centre: a button
  // at {-200, 0} is touched at kCentre + {-200, 0}, which is (280, 320).
  void Touch(int finger, TouchPhase phase, Vector2 screen) {
    engine.PushInput(
        InputEvent::Touch({.fingerId = finger, .phase = phase, .x = screen.x, .y = screen.y}));
    runner.Step();
  }
  void Tap(Vector2 screen) {
    Touch(0, TouchPhase::Began, screen);
    Touch(0, TouchPhase::Ended, screen);
  }
  // Empties the journal as it returns it, so each check sees just the events since the previous
  // Take.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
};

using Lines = std::vector<std::string>;
// Half of the 960 x 640 canvas, so it is the screen point of a rect placed at the origin.
constexpr Vector2 kCentre{480, 320};

TEST_F(EventSystemTest, ATapClicksOnlyTheTopmostTargetUnderThePointer) {
  int below = 0;
  int above = 0;
  MakeButton(canvas.Object(), "Below", {}, below);
  MakeButton(canvas.Object(), "Above", {30, 0}, above);  // drawn later: on top where they overlap
  Tap(kCentre);                                          // inside both
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1);
  // x = 435. "Below" spans 430..530 and "Above" 460..560, so this point is inside the first and
  // left of the second.
  Tap(kCentre + Vector2{-45, 0});  // only the lower one is here
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
  Tap({10, 10});  // nothing there
  EXPECT_EQ(below + above, 2);
}

TEST_F(EventSystemTest, CanvasSortOrderDecidesWhichCanvasIsOnTop) {
  int game = 0;
  int overlay = 0;
  Canvas& top = MakeCanvas("Overlay");
  // Must be higher than the order of the fixture's canvas, which is left at its default.
  top.SetSortingOrder(10);
  MakeButton(top.Object(), "Dialog", {}, overlay);
  MakeButton(canvas.Object(), "Play", {}, game);  // later in hierarchy, lower sort order
  Tap(kCentre);
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(game, 0);
}

TEST_F(EventSystemTest, ANonInteractableButtonSwallowsClicksAndLooksDimmed) {
  int clicks = 0;
  Button& button = MakeButton(canvas.Object(), "Fire", {}, clicks);
  int behind = 0;
  // A button placed beneath must not get the click either: the dimmed one still blocks it.
  MakeButton(canvas.Object(), "Behind", {}, behind).Object().SetSiblingIndex(0);
  // The tint is checked before a frame runs, so the change of state must recolour the image
  // immediately.
  button.SetInteractable(false);
  const Image& image = *button.Object().GetComponent<Image>();
  EXPECT_EQ(image.Tint(), button.Colors().disabledColor);
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behind, 0);
  // A click by path tells a disabled target apart from a covered one, which gives Blocked.
  EXPECT_EQ(events.ClickByPath("Canvas/Fire"), EventSystem::ClickResult::NotInteractable);

  button.SetInteractable(true);
  EXPECT_EQ(image.Tint(), Color::White());
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonLooksPressedWhileHeldDown) {
  int clicks = 0;
  Button& button = MakeButton(canvas.Object(), "Attack", {}, clicks);
  const Image& image = *button.Object().GetComponent<Image>();
  Touch(0, TouchPhase::Began, kCentre);
  EXPECT_EQ(button.CurrentState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(image.Tint(), button.Colors().pressedColor);
  Touch(0, TouchPhase::Ended, kCentre);
  EXPECT_EQ(image.Tint(), button.Colors().normalColor);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonInADisabledCanvasGroupIsNotInteractable) {
  int clicks = 0;
  SceneObject& panel = MakeRect(canvas.Object(), "Panel", {}, {400, 400}).Object();
  auto& group = panel.AddComponent<CanvasGroup>();
  Button& button = MakeButton(panel, "Ok", {}, clicks);
  // Switches off the button below it in the hierarchy, although the button's own flag is never
  // touched.
  group.SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsInteractable());
  // Interactable goes back on first, so the missing click that follows can come only from the
  // raycast setting.
  group.SetInteractable(true);
  group.SetBlocksRaycasts(false);  // now pointers pass straight through
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheObjectThatWasPressed) {
  int a = 0;
  int b = 0;
  MakeButton(canvas.Object(), "A", {-200, 0}, a);
  MakeButton(canvas.Object(), "B", {200, 0}, b);
  // A spans x 230..330 and B 630..730. The press lands on A and the release on B, so neither has
  // both halves of a click.
  Touch(0, TouchPhase::Began, kCentre + Vector2{-200, 0});
  Touch(0, TouchPhase::Moved, kCentre + Vector2{200, 0});
  Touch(0, TouchPhase::Ended, kCentre + Vector2{200, 0});
  EXPECT_EQ(a + b, 0);
  // Sliding off and back onto the same button still clicks it.
  Touch(1, TouchPhase::Began, kCentre + Vector2{-200, 0});
  // The centre lies outside both buttons; the release at x = 290 is back inside A.
  Touch(1, TouchPhase::Moved, kCentre);
  Touch(1, TouchPhase::Ended, kCentre + Vector2{-190, 0});
  EXPECT_EQ(a, 1);
  // A cancelled touch never clicks.
  Touch(2, TouchPhase::Began, kCentre + Vector2{200, 0});
  // Cancelled over B, where an ordinary release would have clicked it.
  Touch(2, TouchPhase::Canceled, kCentre + Vector2{200, 0});
  EXPECT_EQ(b, 0);
}

TEST_F(EventSystemTest, EventsGoToTheFirstHandlerUpTheParentChain) {
  SceneObject& row = MakeRect(canvas.Object(), "Row", {}, {300, 100}).Object();
  row.AddComponent<PointerProbe>(journal, "Row");
  // The row has no graphic, so the hit lands on the icon and each event climbs to the row's probe.
  RectTransform& icon = MakeRect(row, "Icon", {}, {50, 50});
  icon.Object().AddComponent<Image>();  // the raycast target, with no handler of its own
  auto& label = MakeRect(icon.Object(), "Label", {}, {50, 50}).Object().AddComponent<Text>();
  label.SetText("not a raycast target");
  Tap(kCentre);
  EXPECT_EQ(Take(), (Lines{"Row.Down", "Row.Up", "Row.Click"}));
}

TEST_F(EventSystemTest, ADragBeyondTheThresholdBeginsMovesAndEndsWithDeltas) {
  SceneObject& view = MakeRect(canvas.Object(), "ScrollView", {}, {600, 400}).Object();
  view.AddComponent<Image>();
  auto& probe = view.AddComponent<PointerProbe>(journal, "View");
  Touch(3, TouchPhase::Began, kCentre);
  Touch(3, TouchPhase::Moved, kCentre + Vector2{5, 0});  // under the threshold
  EXPECT_EQ(Take(), (Lines{"View.Down"}));
  // The threshold lies between the 5 pixels of the last move and these 25. Crossing it sends
  // BeginDrag and the first Drag in the same frame.
  Touch(3, TouchPhase::Moved, kCentre + Vector2{25, 0});
  EXPECT_EQ(Take(), (Lines{"View.BeginDrag", "View.Drag"}));
  EXPECT_EQ(probe.pressPosition, kCentre);
  // 25 - 5 = 20: the delta runs from the previous pointer position, even though that move sent no
  // drag event, and not from the press.
  EXPECT_EQ(probe.lastDelta, Vector2(20, 0));
  // The release is at a new position, so a last Drag comes before Up, and EndDrag comes after the
  // click.
  Touch(3, TouchPhase::Ended, kCentre + Vector2{40, 0});
  // Pressed and dragged the same object, released over it: it is also a click.
  EXPECT_EQ(Take(), (Lines{"View.Drag", "View.Up", "View.Click", "View.EndDrag"}));
}

TEST_F(EventSystemTest, ADragTakenByAScrollViewCancelsTheClickOfTheButtonInside) {
  SceneObject& view = MakeRect(canvas.Object(), "ScrollView", {}, {600, 400}).Object();
  view.AddComponent<Image>();
  view.AddComponent<PointerProbe>(journal, "View");
  int clicks = 0;
  // The button takes the press, so the view gets neither Down nor Up. It has no drag handler, so
  // the drag climbs to the view.
  MakeButton(view, "Page", {}, clicks);
  Touch(0, TouchPhase::Began, kCentre);
  Touch(0, TouchPhase::Moved, kCentre + Vector2{-30, 0});
  // Released over the button again, where a press without a drag would click. The move back from
  // -30 also gives the second Drag.
  Touch(0, TouchPhase::Ended, kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Take(), (Lines{"View.BeginDrag", "View.Drag", "View.Drag", "View.EndDrag"}));
}

TEST_F(EventSystemTest, TheMouseIsAPointerToo) {
  int clicks = 0;
  MakeButton(canvas.Object(), "Play", {}, clicks);
  // Both events wait in the queue for the same step, so they must be handled one by one and in
  // order; looking only at the button's final state would miss the click.
  engine.PushInput(InputEvent::Mouse(
      {.action = MouseButtonAction::Down, .button = 0, .x = kCentre.x, .y = kCentre.y}));
  engine.PushInput(InputEvent::Mouse(
      {.action = MouseButtonAction::Up, .button = 0, .x = kCentre.x, .y = kCentre.y}));
  runner.Step();  // press and release in one frame
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickByPathPressesTheElementThroughTheRouting) {
  int playAgain = 0;
  SceneObject& screen = MakeRect(canvas.Object(), "UIGameOver", {}, {960, 640}).Object();
  Button& button = MakeButton(screen, "PlayAgain", {0, -100}, playAgain);
  EXPECT_EQ(EventSystem::FindByPath(engine, "Canvas/UIGameOver/PlayAgain"), &button.Object());
  EXPECT_EQ(events.ClickByPath("Canvas/UIGameOver/PlayAgain"), EventSystem::ClickResult::Clicked);
  EXPECT_EQ(playAgain, 1);
  // The path may also start below the canvas.
  EXPECT_EQ(events.ClickByPath("UIGameOver/PlayAgain"), EventSystem::ClickResult::Clicked);
  EXPECT_EQ(events.ClickByPath("Canvas/UIGameOver/Missing"), EventSystem::ClickResult::NotFound);
  // The object exists but has no graphic or handler to take the click, hence Blocked and not
  // NotFound.
  EXPECT_EQ(events.ClickByPath("Canvas/UIGameOver"), EventSystem::ClickResult::Blocked);

  // Covered by a dialog: the click lands on the dialog, not on the button.
  int dialog = 0;
  // Same place and size as PlayAgain, but under a later sibling of its screen, so it is on top.
  MakeButton(canvas.Object(), "Confirm", {0, -100}, dialog);
  EXPECT_EQ(events.ClickByPath("Canvas/UIGameOver/PlayAgain"), EventSystem::ClickResult::Blocked);
  // Still the two clicks that succeeded above; a blocked click has no side effect on either
  // button.
  EXPECT_EQ(playAgain, 2);
  EXPECT_EQ(dialog, 0);

  // Hiding the parent is enough. The lookup still finds the button, and Inactive is reported
  // although the dialog covers it too.
  screen.SetActive(false);
  EXPECT_EQ(events.ClickByPath("Canvas/UIGameOver/PlayAgain"), EventSystem::ClickResult::Inactive);
}

TEST_F(EventSystemTest, AListenerAddedDuringAClickRunsFromTheNextClick) {
  int added = 0;
  int clicks = 0;
  Button& button = MakeButton(canvas.Object(), "Grow", {}, clicks);
  // Adds one more listener per click. The first tap adds one that must not run yet; the second
  // runs that one and adds another, so `added` is 1 and not 2.
  button.OnClick().AddListener([&] { button.OnClick().AddListener([&] { ++added; }); });
  Tap(kCentre);
  EXPECT_EQ(added, 0);
  Tap(kCentre);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AListenerThatClearsTheListenersDuringAClickStopsTheRest) {
  int first = 0;
  int second = 0;
  Button& button = MakeButton(canvas.Object(), "Once", {}, first);
  // Registered between the two counters: the first has already run when the list is cleared, and
  // the second must be skipped although it was present when the click began. The second tap finds
  // no listeners, so `first` stays at 1.
  button.OnClick().AddListener([&] { button.OnClick().RemoveAllListeners(); });
  button.OnClick().AddListener([&] { ++second; });
  Tap(kCentre);
  Tap(kCentre);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(button.OnClick().ListenerCount(), 0);
}

}  // namespace
}  // namespace hs
