/*
 * Drives the screen controller through display, hide, back-key and background-tap calls, then
 * compares three things: the stack of open screens, the calls the screens recorded, and where the
 * shared background sits. Each test first builds its set of screens, which leaves only the base
 * entry UIType::Display on the stack, and then issues requests. Take() returns the recorded calls
 * and empties the record, so a bare Take() clears earlier calls before the step under test.
 * Count() adds up matching log lines over the whole test, so its expected numbers accumulate.
 */
#include "ui/ui_controller.hpp"

#include <gtest/gtest.h>

#include "host/ui/rect_mask_2d.hpp"
#include "ui/screens_fixture.hpp"

namespace hs::test {
namespace {

using Strings = std::vector<std::string>;
// Searching for this text tells a refusal that is logged apart from one that is silent.
constexpr std::string_view kRefused = UIController::kDisplayNotImplemented;

// For tests that pick their own set of screens and so cannot use BuildRunScreens.
UIController::Config GameFirst() {
  UIController::Config config;
  config.firstUI = UIController::FirstUIType::Game;
  return config;
}

// Adds the three screens of a run to the shared fixture. Pause, Info and the tutorial are
// deliberately absent here, and several tests depend on a request meeting a screen that is not
// built.
class UIControllerTest : public ScreensTest {
 protected:
  // The first screen is forced to Game whatever the caller passes, so a test sets only the option
  // it is about.
  void BuildRunScreens(UIController::Config config = {}) {
    config.firstUI = UIController::FirstUIType::Game;
    Build({UIType::Game, UIType::GameContinue, UIType::GameOver}, config);
  }
};

TEST_F(UIControllerTest, CreationPushesTheBaseEntryAndShowsOnlyTheFirstScreen) {
  BuildRunScreens();
  // The Game screen is already in view, yet it has no stack entry: showing the first screen and
  // opening it are separate steps.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display}));
  EXPECT_EQ(controller->ActiveUI(), UIType::Display);
  EXPECT_EQ(UIController::Instance, controller);
  EXPECT_EQ(controller->UICanvas(), canvas->GetComponent<Canvas>());
  // Visibility is judged by position: a shown screen's content sits at (0, 0), a hidden one is
  // parked 1000 units down.
  EXPECT_EQ(Content(UIType::Game).AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(Content(UIType::GameOver).AnchoredPosition(), (Vector2{0, -1000}));
  EXPECT_EQ(Content(UIType::GameContinue).AnchoredPosition(), (Vector2{0, -1000}));
}

TEST_F(UIControllerTest, TheRectMaskSettingGivesTheCanvasAnEnabledMask) {
  UIController::Config config;
  config.enableRectMask = true;
  BuildRunScreens(config);
  const RectMask2D* mask = canvas->GetComponent<RectMask2D>();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->Enabled());
  // An empty log shows that the mask was set up without any complaint.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(UIControllerTest, OpensOnTheFirstScreenAfterTheFirstFrameWhenAskedTo) {
  UIController::Config config;
  config.openFirstUIOnStart = true;
  BuildRunScreens(config);
  // One frame is not enough. The first screen opens during the second, so code that reads the
  // stack after a single frame still finds only the base entry.
  Frame();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display}));  // the world readies itself first
  Frame();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  EXPECT_EQ(Take(), (Strings{"Game.Display(false)"}));
}

TEST_F(UIControllerTest, ARunEndsOnTheGameOverOverlayAndPlayAgainPushesGameAgain) {
  BuildRunScreens();
  controller->DisplayUIGame();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  controller->DisplayUIGameOver();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver}));
  // PreviousUI() is the entry just beneath the top of the stack, here the run under the overlay.
  EXPECT_EQ(controller->PreviousUI(), UIType::Game);
  // The background lies under the overlay's content, shown and tappable.
  EXPECT_EQ(background->Parent(), &ScreenObject(UIType::GameOver));
  // Index 0 makes the background the first child, which is drawn before its siblings and therefore
  // behind them.
  EXPECT_EQ(background->SiblingIndex(), 0);
  EXPECT_EQ(background->Rect()->AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_TRUE(background->GetComponent<Button>()->Interactable());

  controller->UIHide();  // the game-over screen's close action plays again
  // The overlay is popped and Game is pushed again on top of the old entry, so every replay leaves
  // the stack one entry deeper.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::Game}));
  // Unlike PreviousUI(), this remembers the screen that was just closed, even though it no longer
  // has a stack entry.
  EXPECT_EQ(controller->PreviouslyUsedUI(), UIType::GameOver);
  EXPECT_EQ(Take(), (Strings{"Game.Display(false)", "GameOver.Display(true)", "GameOver.Hide(true)",
                             "Game.Display(false)"}));
  // The background is parked at the same offset as a hidden screen and also stops taking taps.
  EXPECT_EQ(background->Rect()->AnchoredPosition(), (Vector2{0, -1000}));
  EXPECT_FALSE(background->GetComponent<Button>()->Interactable());
}

// The continue offer has two ways out. Hiding it pops back to the same run and leaves one Game
// entry, while asking for Game closes the offer and pushes a second one.
TEST_F(UIControllerTest, ContinueThenGameOverAndPlayAgainFromTheContinueOffer) {
  BuildRunScreens();
  controller->DisplayUIGame();
  controller->DisplayUIGameContinue();
  EXPECT_EQ(controller->ActiveUI(), UIType::GameContinue);
  controller->UIHide();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  controller->DisplayUIGameContinue();
  controller->DisplayUIGame();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::Game}));
}

TEST_F(UIControllerTest, BackDuringARunAsksForThePauseScreenWhichIsRefusedUntilItExists) {
  BuildRunScreens();
  controller->DisplayUIGame();
  // Clears the record of the Game display, so that the emptiness check below covers the back key
  // alone.
  Take();
  PressBack();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  // The single logged refusal proves that the key did ask for a screen; without it, an ignored key
  // would pass this test too.
  EXPECT_EQ(Count(kRefused), 1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(UIControllerTest, BackOnTheGameOverAndContinueScreensDoesNothing) {
  BuildRunScreens();
  controller->DisplayUIGame();
  controller->DisplayUIGameOver();
  Take();
  PressBack();
  EXPECT_EQ(controller->ActiveUI(), UIType::GameOver);
  // Hiding the game-over screen starts Game again, which makes Game the active screen from which
  // the continue offer can be requested.
  controller->UIHide();
  controller->DisplayUIGameContinue();
  PressBack();
  EXPECT_EQ(controller->ActiveUI(), UIType::GameContinue);
  // Zero refusals means that back asks for nothing on these two screens, in contrast to back
  // during a run.
  EXPECT_EQ(Count(kRefused), 0);
}

TEST_F(UIControllerTest, BackgroundTapsCloseOnlyScreensWithoutTheirOwnButtons) {
  // Info is built here because it is the one screen in this set that a background tap may close.
  Build({UIType::Game, UIType::GameOver, UIType::Info}, GameFirst());
  controller->DisplayUIGame();
  controller->DisplayUIGameOver();
  // The tap reaches the controller but leaves the game-over screen open, since that screen is
  // closed through its own buttons.
  controller->UIBackground();
  EXPECT_EQ(controller->ActiveUI(), UIType::GameOver);
  // An info message over the game-over screen closes with Hide(false): the background goes
  // back under the game-over screen and stays visible.
  controller->DisplayUIInfo();
  EXPECT_EQ(background->Parent(), &ScreenObject(UIType::Info));
  Take();
  controller->UIBackground();
  EXPECT_EQ(Take(), (Strings{"Info.Hide(false)"}));
  EXPECT_EQ(controller->ActiveUI(), UIType::GameOver);
  EXPECT_EQ(background->Parent(), &ScreenObject(UIType::GameOver));
  EXPECT_EQ(background->SiblingIndex(), 0);
  EXPECT_EQ(background->Rect()->AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UIControllerTest, WithHideDisabledBackAndBackgroundTapsChangeNothing) {
  Build({UIType::Game, UIType::Info}, GameFirst());
  controller->DisplayUIGame();
  controller->DisplayUIInfo();
  // The switch covers the back key, the background tap and a direct UIHide() call alike. Enabling
  // it again restores the back key without any other reset.
  controller->DisableUIHide();
  EXPECT_FALSE(controller->UIHideEnabled());
  Take();
  PressBack();
  controller->UIBackground();
  controller->UIHide();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(controller->ActiveUI(), UIType::Info);
  controller->EnableUIHide();
  PressBack();
  EXPECT_EQ(controller->ActiveUI(), UIType::Game);
}

// Whether a request is granted depends on the active screen and on the target being built. A
// refused request leaves the stack as it was.
TEST_F(UIControllerTest, RequestsNotAllowedFromTheActiveScreenAreRefusedAndLogged) {
  BuildRunScreens();
  controller->DisplayUIGameOver();  // no run yet
  EXPECT_EQ(Stack(), (std::vector{UIType::Display}));
  EXPECT_EQ(Count(kRefused), 1);
  controller->DisplayUIGame();
  controller->DisplayUIOptions();   // not during a run
  controller->DisplayUIMainMenu();  // not from the HUD
  controller->DisplayUITutorial();  // allowed, but the tutorial is not built
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  // One refusal came from the base entry and three from the run, which makes four in total.
  EXPECT_EQ(Count(kRefused), 4);
}

TEST_F(UIControllerTest, SilentRefusalsLogNothing) {
  Build({UIType::Info, UIType::Confirm, UIType::Game}, GameFirst());
  controller->DisplayUIInfo();  // allowed from the base entry
  EXPECT_EQ(controller->ActiveUI(), UIType::Info);
  controller->DisplayUIMainMenu();
  // PushUI places an entry without going through the display rules, which puts Confirm on top so
  // that the next request is made from there.
  controller->PushUI(UIType::Confirm);
  controller->DisplayUIInfo();
  EXPECT_EQ(Count(kRefused), 0);
}

TEST_F(UIControllerTest, TheBaseEntryIsNeverPopped) {
  BuildRunScreens();
  // With only Display left there is nothing to pop, so the call logs an error and keeps the entry.
  // ActiveUI() can therefore always read a top entry.
  controller->PopUI();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display}));
  EXPECT_EQ(controller->ActiveUI(), UIType::Display);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back().kind, LogKind::Error);
  controller->UIHide();
  // Hiding on the base entry is reported with its own message, different from the one for a
  // refused display.
  EXPECT_EQ(Count(UIController::kHideNotImplemented), 1);
}

TEST_F(UIControllerTest, OrientationSetsTheReferenceResolutionWidthFirst) {
  BuildRunScreens();
  // The reference stays bound to the live component, so the reads below see each orientation
  // change.
  const CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
  controller->SetDeviceOrientation(UIController::DeviceOrientationType::Landscape);
  EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{320, 480}));
  EXPECT_EQ(scaler.UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // A match of 0.5 weighs the width and the height equally when the canvas is scaled.
  EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 0.5f);
  controller->SetDeviceOrientation(UIController::DeviceOrientationType::Portrait);
  EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{480, 320}));
  EXPECT_EQ(controller->DeviceOrientation(), UIController::DeviceOrientationType::Portrait);
}

TEST_F(UIControllerTest, BackgroundHandedToAScreenThatIsNotBuiltGoesToTheTopLevel) {
  BuildRunScreens();
  controller->PushUI(UIType::Pause);  // as if a pause screen had been shown
  controller->DisplayUIGame();        // refused: not from Pause
  controller->PushUI(UIType::Info);
  // The stack is now Display, Pause, Info, so the previous screen is Pause, which has no object to
  // hold the background.
  controller->SetUIBackgroundToPreviousUI();
  EXPECT_EQ(background->Parent(), nullptr);
  EXPECT_EQ(Count(UIController::kBackgroundNotImplemented), 1);
}

TEST_F(UIControllerTest, ASecondControllerDestroysItsOwnObject) {
  BuildRunScreens();
  SceneObject& other = engine.CreateObject("OtherUI");
  other.AddComponent<UIController>();
  Frame();
  // The first controller keeps the shared instance. The newcomer removes its whole object, not
  // just its component, and the frame above lets that happen before the lookup by name.
  EXPECT_EQ(UIController::Instance, controller);
  EXPECT_EQ(engine.FindObject("OtherUI"), nullptr);
}

}  // namespace
}  // namespace hs::test
