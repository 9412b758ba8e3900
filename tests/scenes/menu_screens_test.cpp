// The menus and dialogs in the real Game scene (shipped settings, art and designer data), opened
// on the main menu as the app opens it, and driven through the event system and the keys.
#include "scenes/menu_screens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/engine_fixture.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/app_control.hpp"
#include "host/services/input_events.hpp"
#include "host/ui/button.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/text.hpp"
#include "platform/headless/recording_url_opener.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_codec.hpp"
#include "progression/save_game_controller.hpp"
#include "scenes/shipped_game_fixture.hpp"
#include "screens/ui_game_continue.hpp"
#include "ui/ui_confirm.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_credits.hpp"
#include "ui/ui_info.hpp"
#include "world/world_controller.hpp"

namespace hs {
namespace {

using UIType = UIController::UIType;
using State = WorldController::GameStateType;

// Adds to the shipped game fixture what the menus need: app information, a quit recorder, a URL
// recorder and a log catcher. Tests call Open first, then act through Click and Press, which both
// let 0.3 s pass so that screens settle before the next check.
class MenuScreens : public test::ShippedGameTest {
 protected:
  MenuScreens() {
    // Has to be merged before OpenGame builds the scene, because the first screen is picked from
    // these settings.
    EXPECT_TRUE(settings.MergeAssignment("screens.firstUI=MainMenu"));
    appInfo = AppInfo::FromBuild(RuntimePlatform::OtherPlatform);
    services.appInfo = &appInfo;
    // These services point at members of the fixture, which are already constructed when the
    // constructor body runs and live as long as the test.
    services.appControl = &appControl;
    services.urlOpener = &urls;
    services.designerDataFolder = std::string(HS_SOURCE_DIR) + "/assets/data";
  }
  // The scene, and time for the main menu to come up and finish its entrance.
  void Open() {
    OpenGame();
    Run(0.3f);
  }

  UIController& Controller() { return *UIController::Instance; }
  // A snapshot by value, bottom entry first, so the last element is the screen on top.
  std::vector<UIType> Stack() { return Controller().UIStack().Entries(); }
  SaveGameData& Data() { return SaveGameController::Instance->SaveGameData(); }
  // Reads what was written to storage, not the live data that Data() gives, so a test can tell a
  // saved change from one still in memory. A record that cannot be parsed marks the test failed
  // and yields a default one, letting the test go on.
  SaveGameData SavedRecord() const {
    auto parsed = SaveGameCodec::ParseText(
        storage.File(std::string(SaveGameController::kFileName)).value_or(""));
    EXPECT_TRUE(parsed) << parsed.Message();
    return parsed ? parsed.Value().record : SaveGameData{};
  }
  // A tap on the element and time for what it opens to come up.
  bool Click(std::string_view path) {
    // The result tells only whether the tap landed on something that took it. What the tap caused,
    // a refusal included, has to be checked separately.
    const bool clicked = EventSystem::Current()->ClickByPath(path) ==
                         EventSystem::ClickResult::Clicked;
    Run(0.3f);
    return clicked;
  }
  void Press(KeyCode key) {
    // Press and release are both queued before any frame runs, so the key is never left held down
    // for a later step.
    engine.PushInput(InputEvent::Key({.key = key, .down = true}));
    engine.PushInput(InputEvent::Key({.key = key, .down = false}));
    Run(0.3f);
  }
  std::string TextOf(const char* path) {
    SceneObject* object = EventSystem::FindByPath(engine, path);
    // A missing element records a failure and gives an empty string, so the caller's comparison
    // still runs.
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? std::string(object->GetComponent<Text>()->GetText()) : "";
  }
  bool Active(const char* name) {
    SceneObject* object = EventSystem::FindByPath(engine, name);
    // A missing object counts as inactive, so a false result does not tell hidden from absent.
    return object != nullptr && object->ActiveInHierarchy();
  }
  SceneObject& Background() { return *Controller().UIBackgroundGO(); }
  WorldController& World() { return *WorldController::Instance; }
  // Plays from the main menu into live play.
  void PlayIntoLivePlay() {
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
    // carries on.
    ASSERT_TRUE(Click("MainMenuPlay"));
    Run(2.0f);
    ASSERT_TRUE(World().IsLivePlay());
  }
  int Count(std::string_view text) const {
    int n = 0;
    // Compares the whole line, not a part of it. Lines stay in the log through the test, so
    // callers compare counts taken before and after an action.
    for (const auto& line : log.lines) n += line.text == text ? 1 : 0;
    return n;
  }

  test::LogCatcher log;
  AppControl appControl;
  RecordingUrlOpener urls;
};

TEST_F(MenuScreens, TheGameOpensOnTheMainMenuWithTheControlsAwayAndPlayStartsARun) {
  Open();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu}));
  EXPECT_EQ(World().GameState(), State::GameNotPlaying);
  EXPECT_EQ(SavedRecord().GamePlayCounter, 1) << "the saved counter counts main-menu displays";
  for (const char* control : {"Canvas/AttackButton", "Canvas/FireButton", "Joystick"}) {
    EXPECT_FALSE(Active(control)) << control;
  }
  ASSERT_TRUE(Click("MainMenuPlay"));
  // Play swaps the main menu for the game screen instead of stacking on it; Display stays at the
  // bottom throughout.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  EXPECT_EQ(World().GameState(), State::GameStartAnimation);
  for (const char* control : {"Canvas/AttackButton", "Canvas/FireButton", "Joystick"}) {
    EXPECT_TRUE(Active(control)) << control;
  }
}

TEST_F(MenuScreens, BackOnTheMainMenuAsksExitGameAndBackAgainClosesTheQuestion) {
  Open();
  Press(KeyCode::Escape);
  // Unlike a full screen, the dialog is laid over the menu, which keeps its place beneath.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu, UIType::Confirm}));
  EXPECT_EQ(TextOf("UIConfirm/Content/Panel/Title"), "Exit Game");
  // The text is compared as stored, with the colour markup still in it, so changing the highlight
  // colour breaks this check too.
  EXPECT_EQ(TextOf("UIConfirm/Content/Panel/Content"),
            "Would you like to <#FF5765FF>exit the game</color>?");
  // There is one shared background, and it is moved under whichever dialog needs it.
  EXPECT_EQ(Background().Parent(), &Controller().Screen(UIType::Confirm)->Object());
  Press(KeyCode::Escape);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu}));
  // Opened over a full screen, the question takes the background away with it.
  EXPECT_EQ(Background().Rect()->AnchoredPosition(), (Vector2{0, -1000}));
  EXPECT_FALSE(Background().GetComponent<Button>()->Interactable());
}

TEST_F(MenuScreens, YesToExitGameDoesNothingInADebugBuildAndElsewhereSavesAndQuits) {
  Open();
  Press(KeyCode::Escape);
  // The build is switched while the question is already open. Yes therefore has to look at the
  // build when pressed, not when the dialog was shown, for both halves of the test to pass.
  GameController::Instance->SetBuild(GameController::BuildType::DebugBuild);
  ASSERT_TRUE(Click("ConfirmYes"));
  EXPECT_EQ(Controller().ActiveUI(), UIType::Confirm) << "the dialog stays open";
  EXPECT_FALSE(appControl.QuitRequested());
  GameController::Instance->SetBuild(GameController::BuildType::PublishBuild);
  Data().Coin = 42;  // a change not saved yet
  Press(KeyCode::Return);  // Return presses Yes
  EXPECT_TRUE(appControl.QuitRequested());
  // 42 was set only in memory, so finding it in the stored file shows that quitting saves first.
  EXPECT_EQ(SavedRecord().Coin, 42);
}

TEST_F(MenuScreens, ThePauseScreenStopsGameTimeAndItsHomeButtonClearsTheRunForTheMainMenu) {
  Open();
  PlayIntoLivePlay();
  ASSERT_TRUE(Click("UIGame/Content/Pause"));
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::Pause}));
  EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
  // Read after the pause took effect, so exact equality is right: any progress at all during the
  // next second would show as a difference.
  const float clock = World().getGameTime();
  Run(1.0f);
  EXPECT_EQ(World().getGameTime(), clock) << "game time stands while paused";
  // The click works although the time scale is 0, so the buttons must not depend on scaled game
  // time.
  ASSERT_TRUE(Click("PauseResume"));
  EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
  ASSERT_TRUE(Click("UIGame/Content/Pause"));
  ASSERT_TRUE(Click("PauseHome"));
  // Home drops both the pause screen and the game screen under it.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu}));
  EXPECT_EQ(World().GameState(), State::GameNotPlaying) << "the run is cleared";
  EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
  // One display when the game opened and one on returning home make 2; resuming in between adds
  // nothing.
  EXPECT_EQ(SavedRecord().GamePlayCounter, 2);
  EXPECT_FALSE(Active("Canvas/AttackButton"));
}

// A restarted run leaves its Game entry deep in the stack; the controls follow the top.
TEST_F(MenuScreens, HomeAfterARestartedRunPutsTheControlsAway) {
  Open();
  PlayIntoLivePlay();
  // The first pass leaves through Play Again and the second through Home. The second forces its
  // game over without waiting for live play, so the restarted run may be barely under way.
  for (const char* leave : {"UIGameOver/Content/Panel/PlayAgain", "UIGameOver/Content/Panel/Home"}) {
    Controller().UIGameContinue()->GameContinue();  // no continue offer
    World().SetGameState(State::GameOver);
    Run(0.3f);
    ASSERT_EQ(Controller().ActiveUI(), UIType::GameOver);
    EXPECT_TRUE(Active("Canvas/AttackButton")) << "under the game-over screen";
    ASSERT_TRUE(Click(leave)) << leave;
  }
  // A Game entry is still in the stack here, so hiding the controls by asking whether Game is
  // present anywhere would leave them showing over the main menu.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::MainMenu}));
  EXPECT_FALSE(Active("Canvas/AttackButton"));
  EXPECT_FALSE(Active("Joystick"));
}

// The mission panel is not in the game yet: Yes to the mission question is refused like a screen
// request and leaves the player on the question; No goes back to the game-over screen.
TEST_F(MenuScreens, AMissionCompletedInTheRunIsAskedAboutAtGameOver) {
  Open();
  PlayIntoLivePlay();
  MissionController& missions = *MissionController::Instance;
  // The mission is completed while the run is live, ahead of the game over that asks about it. The
  // assertion below confirms that 1000 reaches the target of whichever mission is current.
  missions.UpdateMissionCounter(missions.CurrentMissionType(), 1000,
                                MissionController::MissionCounterType::SetToCounter);
  ASSERT_TRUE(missions.MissionCompleteDuringGameplay());
  Controller().UIGameContinue()->GameContinue();  // no continue offer: straight to game over
  World().SetGameState(State::GameOver);
  Run(0.3f);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver,
                                  UIType::Confirm}));
  EXPECT_EQ(TextOf("UIConfirm/Content/Panel/Title"), "Mission Complete");
  // Taken as a baseline so that exactly one new refusal is expected, whatever was logged before.
  const int refusals = Count(UIController::kDisplayNotImplemented);
  ASSERT_TRUE(Click("ConfirmYes"));
  EXPECT_EQ(Count(UIController::kDisplayNotImplemented), refusals + 1);
  EXPECT_EQ(Controller().ActiveUI(), UIType::Confirm);
  ASSERT_TRUE(Click("ConfirmNo"));
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
  // Closed over an overlay, the question hands the background back to the game-over screen.
  EXPECT_EQ(Background().Parent(), &Controller().Screen(UIType::GameOver)->Object());
  // Interactable again because a dialog remains on top, whereas closing a question over the main
  // menu leaves it disabled.
  EXPECT_TRUE(Background().GetComponent<Button>()->Interactable());
}

TEST_F(MenuScreens, TheMissionsButtonWearsABadgeWhileARewardWaits) {
  Open();
  EXPECT_FALSE(Active("MainMenuMissions/Badge"));
  MissionController::Instance->SetMission(MissionType::Mission2);  // Mission1 done, unclaimed
  // The badge is checked only after a trip through a run and back, which displays the main menu
  // afresh with the changed mission state.
  PlayIntoLivePlay();
  ASSERT_TRUE(Click("UIGame/Content/Pause"));
  ASSERT_TRUE(Click("PauseHome"));
  EXPECT_TRUE(Active("MainMenuMissions/Badge"));
  // The array counts from zero, so index 0 holds the claim for Mission1; marking it claimed leaves
  // no reward waiting.
  Data().MissionClaimedCounterArray[0] = 1;
  PlayIntoLivePlay();
  ASSERT_TRUE(Click("UIGame/Content/Pause"));
  ASSERT_TRUE(Click("PauseHome"));
  EXPECT_FALSE(Active("MainMenuMissions/Badge"));
}

TEST_F(MenuScreens, CreditsOpenTheMakersSocialPageAndBackReturnsToTheMainMenu) {
  Open();
  ASSERT_TRUE(Click("MainMenuCredits"));
  // Credits takes the main menu's place in the stack, so Back has to display the menu again rather
  // than uncover it.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Credits}));
  EXPECT_FALSE(Active("CreditsMoreGames")) << "the developer page opens nothing on the desktop";
  ASSERT_TRUE(Click("CreditsSocial"));
  // The whole list is compared, so a second opening or another address would fail as well.
  EXPECT_EQ(urls.Opened(), (std::vector<std::string>{settings.GetString("credits.socialPage", "")}));
  Press(KeyCode::Escape);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu}));
  ASSERT_TRUE(Click("MainMenuCredits"));
  ASSERT_TRUE(Click("CreditsClose"));
  EXPECT_EQ(Controller().ActiveUI(), UIType::MainMenu);
}

// The menu's screens that are not built yet are refused with the log, and nothing moves.
TEST_F(MenuScreens, ShopMissionsAndOptionsAreRefusedUntilTheirScreensExist) {
  Open();
  for (const char* button : {"MainMenuShop", "MainMenuMissions", "MainMenuOptions"}) {
    const int refusals = Count(UIController::kDisplayNotImplemented);
    ASSERT_TRUE(Click(button)) << button;
    EXPECT_EQ(Count(UIController::kDisplayNotImplemented), refusals + 1) << button;
    // The stack is checked after each button, so a refused request may not disturb the menu for
    // the next one.
    EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu})) << button;
  }
}

TEST_F(MenuScreens, AnEditedSaveFileLeavesThePlayerOnTheHackedMessageForGood) {
  // Must be stored before Open, since the save is loaded as the scene comes up. This bare JSON is
  // readable, yet it is still judged to be edited.
  storage.SetFile(std::string(SaveGameController::kFileName), R"({"Coin": 5})");
  Open();
  ASSERT_TRUE(SaveGameController::Instance->Hacked());
  // Shown on the first frame; the opening main menu that follows is swallowed.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Info}));
  EXPECT_EQ(TextOf("UIInfo/Content/Panel/Title"), "Hacked");
  EXPECT_EQ(TextOf("UIInfo/Content/Panel/Content"),
            "Hack detected! Change save file back to original data!");
  EXPECT_FALSE(EventSystem::FindByPath(engine, "InfoOk")->GetComponent<Button>()->Interactable());
  // Every way out is tried in turn: Back, Return, a tap on the background, a tap on Ok and a
  // direct request for the main menu. The stack is compared once at the end, so none of them may
  // have moved it.
  Press(KeyCode::Escape);
  Press(KeyCode::Return);
  EXPECT_NE(EventSystem::Current()->ClickByPath("UIBackground"), EventSystem::ClickResult::Clicked);
  EXPECT_NE(EventSystem::Current()->ClickByPath("InfoOk"), EventSystem::ClickResult::Clicked);
  Controller().DisplayUIMainMenu();
  Run(0.3f);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Info}));
}

TEST_F(MenuScreens, InformationMessagesCloseWithOkOrReturn) {
  Open();
  // The two messages are closed by different means, the first with Return and the second with a
  // tap on Ok, and both must uncover the main menu.
  Controller().UIInfo()->FailedShopItemPurchase();
  Run(0.3f);
  EXPECT_EQ(TextOf("UIInfo/Content/Panel/Content"),
            "Purchase failed, not enough <#F0C04AFF>coins</color>.");
  Press(KeyCode::Return);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu}));
  Controller().UIInfo()->FailedToLoadRewardBasedVideoAd();
  Run(0.3f);
  ASSERT_TRUE(Click("InfoOk"));
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu}));
}

TEST_F(MenuScreens, TheCurrencyVideoQuestionQuotesTheRewardAndADebugBuildPaysIt) {
  Open();
  GameController::Instance->SetBuild(GameController::BuildType::DebugBuild);
  // Copied before the question is answered, because Data() refers to the live record that the
  // reward changes.
  const int coins = Data().Coin;
  Controller().UIConfirm()->RewardBasedVideoAdCurrency();
  Run(0.3f);
  EXPECT_EQ(TextOf("UIConfirm/Content/Panel/Content"),
            "View this ad to receive <#F0C04AFF>20 coins</color>?");
  ASSERT_TRUE(Click("ConfirmYes"));
  EXPECT_EQ(Controller().ActiveUI(), UIType::MainMenu);
  // The 20 matches the amount quoted in the question, and it is read from storage, so the reward
  // must be saved and not only added in memory.
  EXPECT_EQ(SavedRecord().Coin, coins + 20);
}

TEST_F(MenuScreens, TheWindowsCloseButtonSavesAndQuitsWithoutAsking) {
  Open();
  Data().Coin = 7;
  // The window's close event takes another path than Back: no question comes up, and a single
  // frame is enough for both the save and the quit request.
  engine.PushInput(InputEvent::App({.kind = AppEventKind::Quit}));
  runner.Step();
  EXPECT_TRUE(appControl.QuitRequested());
  EXPECT_EQ(SavedRecord().Coin, 7);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::MainMenu})) << "nothing was asked";
}

}  // namespace
}  // namespace hs
