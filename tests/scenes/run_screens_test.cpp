/*
 * Drives the HUD, continue offer, game-over and pause screens of a run on a headless engine, with
 * an in-memory store, a hand-set clock and a recording sound backend. Launch builds the
 * controllers and the canvas; Play adds the two frames that open the HUD and so start a run. Tests
 * then end the run, press buttons or call the screens directly, and step time in chosen amounts,
 * because most of the rules checked are timings. Results are read from the UI stack, the world's
 * state, the time scale, labels, started sounds and the saved record.
 */
#include "scenes/run_screens.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/audio_controller.hpp"
#include "host/audio/audio.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/ui/image.hpp"
#include "host/services/platform_services.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/manual_local_clock.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/asset_catalogue.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_codec.hpp"
#include "progression/save_game_controller.hpp"
#include "scenes/engine_systems.hpp"
#include "screens/ui_game.hpp"
#include "screens/ui_game_continue.hpp"
#include "screens/ui_game_over.hpp"
#include "screens/ui_view_score.hpp"
#include "support/recording_audio_backend.hpp"
#include "ui/ui_animator.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_pause.hpp"
#include "util/color_extension.hpp"
#include "util/date_time.hpp"
#include "util/settings.hpp"
#include "world/fairness_controller.hpp"
#include "world/world_controller.hpp"

namespace hs::test {
namespace {

using UIType = UIController::UIType;
using GameState = WorldController::GameStateType;

// Builds a catalogue of entries missions whose goals rise by five (5, 10, 15, 20 for four), of
// which the first inUse are put on the play lists. inUse must be at least 1, because the last
// mission's type is taken from index inUse - 1. With the default 3 of 4, the fourth is in the
// dictionary but on neither list.
MissionAsset Missions(int inUse, int entries) {
  MissionAsset missions;
  for (int i = 0; i < entries; ++i) {
    const MissionType type = *MissionTypeFromIndex(i);
    MissionData& entry = missions.MissionDictionary[type];
    entry.MaxCounter = 5 * (i + 1);
    entry.Content = "Score " + std::to_string(entry.MaxCounter) + " points in one run";
    if (i < inUse) {
      missions.ResetMissionGroupOnGameplayList.push_back(type);
      missions.ScoreMissionTypeGroupList.push_back(type);
    }
  }
  missions.LastMissionType = *MissionTypeFromIndex(inUse - 1);
  return missions;
}

// A short clip of constant 0.1 samples, sampleRate / 20 of them; the tests only count how often a
// clip is started, so its content does not matter.
AudioClip Tone(const char* name) {
  AudioClip clip;
  clip.name = name;
  clip.samples.assign(static_cast<std::size_t>(clip.sampleRate / 20), 0.1f);
  return clip;
}

// The run's controllers (no player or pools: the screens are what is looked at) and the run
// screens on a canvas, opened on the HUD.
class RunScreensTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so what the engine's objects refer to (log, sound
  // backend, storage, crypto, device, clock) stands above the runner and outlives it.
  LogCatcher log;
  testing::RecordingAudioBackend backend;
  Audio audio{backend};
  AudioClipId click = audio.AddClip(Tone("Click"));
  AudioClipId completeSound = audio.AddClip(Tone("Complete"));
  MemoryStorage storage;
  OpenSslCrypto crypto;
  FixedDeviceInfo device;
  // Time on this clock is set by hand, apart from the frame time that Frame passes to the runner.
  ManualLocalClock clock{*DateTime::FromParts(2026, 12, 22, 20, 0, 0)};
  HeadlessRunner runner{EngineOptions{.fixedStep = 0.0}};
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
  PlatformServices services;
  Settings settings;
  RunScreens screens;
  SaveGameController* save = nullptr;
  MissionController* missions = nullptr;
  GameController* game = nullptr;
  WorldController* world = nullptr;

  // Builds everything but steps no frame, so a test can still change the save data, or add
  // objects, before the HUD opens. Settings a test needs must be merged before this call, since
  // the screens are built here.
  void Launch(int missionsInUse = 3, int missionEntries = 4) {
    // The run's screens are what is looked at here: they open on the HUD, not the main menu.
    ASSERT_TRUE(settings.MergeAssignment("screens.firstUI=Game"));
    services.localClock = &clock;
    services.device = &device;
    services.settings = &settings;
    Engine::BuildScope scope(engine);
    save = &engine.CreateObject("SaveGameController")
                .AddComponent<SaveGameController>(storage, crypto, "1.0.0");
    AssetCatalogue catalogue;
    catalogue.Missions = Missions(missionsInUse, missionEntries);
    AudioAsset& tables = catalogue.Audio;
    tables.BackgroundMusicDictionary[BackgroundMusicType::BackgroundMusic1] = {"Click", click};
    tables.BackgroundMusicDictionary[BackgroundMusicType::BackgroundMusic2] = {"Click", click};
    tables.SoundEffectDictionary[SoundEffectType::ButtonClick] = {
        .AudioClip = {"Click", click}, .Volume = 1.0f, .PitchRange = {}};
    tables.SoundEffectDictionary[SoundEffectType::MissionComplete] = {
        .AudioClip = {"Complete", completeSound}, .Volume = 1.0f, .PitchRange = {}};
    engine.CreateObject("AssetController").AddComponent<AssetController>(std::move(catalogue));
    missions = &engine.CreateObject("MissionController").AddComponent<MissionController>();
    GameController::Config config;
    // In a debug build a Yes to the continue offer takes effect at once; tests of the rewarded
    // video switch the build after Play.
    config.buildType = GameController::BuildType::DebugBuild;
    game =
        &engine.CreateObject("GameController")
             .AddComponent<GameController>(GameController::Services{.deviceInfo = &device}, config);
    engine.CreateObject("AudioController").AddComponent<AudioController>(audio);
    world = &engine.CreateObject("WorldController").AddComponent<WorldController>();
    // A target of 30 lies far below the 1234 points scored in the game-over test, which therefore
    // sees the fairness value change.
    engine.CreateObject("FairnessController")
        .AddComponent<FairnessController>(FairnessController::Config{.targetScore = 30});
    SceneObject& canvas = engine.CreateObject("Canvas");
    RectTransform::Attach(canvas);
    canvas.AddComponent<Canvas>();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({480, 320});
    scaler.SetMatchWidthOrHeight(0.5f);
    screens = BuildRunScreens(engine, canvas, services);
  }
  // Launch, then the frames that open the HUD.
  void Play(int missionsInUse = 3, int missionEntries = 4) {
    // The first frame brings up Display, the second puts Game on top of it.
    Launch(missionsInUse, missionEntries);
    Frame();
    Frame();
  }

  void Frame(double seconds = 1.0 / 60.0) { runner.Step(seconds); }
  void Run(double seconds, double step = 0.05) {
    // The small tolerance keeps rounding in the summed steps from adding a frame: 0.65 s in steps
    // of 0.05 is 13 frames. A length that is no multiple of the step is rounded up to a whole
    // frame.
    for (double t = 0.0; t < seconds - 1e-9; t += step) Frame(step);
  }
  SaveGameData& Data() { return save->SaveGameData(); }
  // Sound effects played (music aside) since the last call.
  int Played(AudioClipId clip) {
    const int n = backend.StartedCount(clip);
    // Clears the starts of every clip, not just the one asked for, so asking about one sound also
    // forgets the others. Tests call this once before an action to drop earlier sounds.
    backend.started.clear();
    return n;
  }
  UIController& Controller() { return *screens.controller; }
  // Sends press and release in separate frames, so a second call is a new press. It moves time on
  // by two frames.
  void PressBack() {
    engine.PushInput(InputEvent::Key({.key = KeyCode::Escape, .down = true}));
    Frame();
    engine.PushInput(InputEvent::Key({.key = KeyCode::Escape, .down = false}));
    Frame();
  }

  std::vector<UIType> Stack() { return Controller().UIStack().Entries(); }
  float TimeScale() { return engine.GetTime().TimeScale(); }
  // Also finds labels on inactive objects, such as the hidden mission-complete label.
  Text& Label(const char* path) {
    SceneObject* object = EventSystem::FindByPath(engine, path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<Text>();
  }
  // True only when the click lands. Tests let some time pass first, as a screen's buttons may
  // still be hidden or popping in.
  bool Click(const char* path) {
    return systems.events.ClickByPath(path) == EventSystem::ClickResult::Clicked;
  }
  // The player's health runs out: the world asks for the run-end screen.
  void EndRun() { world->SetGameState(GameState::GameOver); }
  // Parses what was written to storage rather than reading the live record, so a change that was
  // never saved shows up as a difference. A failed parse fails the test and yields a default
  // record.
  SaveGameData SavedRecord() const {
    auto parsed = SaveGameCodec::ParseText(
        storage.File(std::string(SaveGameController::kFileName)).value_or(""));
    EXPECT_TRUE(parsed) << parsed.Message();
    return parsed ? parsed.Value().record : SaveGameData{};
  }
};

// The parts of the HUD's mission line; on completion the counter and its maximum are blanked and
// kComplete is switched on.
constexpr const char* kContent = "Canvas/UIGame/Content/Mission/Content";
constexpr const char* kCounter = "Canvas/UIGame/Content/Mission/Counter";
constexpr const char* kMax = "Canvas/UIGame/Content/Mission/Max";
constexpr const char* kComplete = "Canvas/UIGame/Content/MissionComplete";

TEST_F(RunScreensTest, DisplayingTheHudStartsARunAndWritesTheMissionLine) {
  Launch();
  Frame();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display}));
  Frame();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  // One run has been counted though no test code started it: showing the HUD did.
  EXPECT_EQ(game->GamePlayCounter(), 1);
  EXPECT_EQ(world->GameState(), GameState::GameStartAnimation);
  EXPECT_FALSE(screens.gameContinue->GameContinueUsed());
  EXPECT_EQ(Label(kContent).GetText(), "Score 5 points in one run");
  EXPECT_EQ(Label(kCounter).GetText(), "0");
  EXPECT_EQ(Label(kMax).GetText(), "/5");
  EXPECT_FALSE(EventSystem::FindByPath(engine, kComplete)->ActiveSelf());
}

TEST_F(RunScreensTest, ACounterChangeFlashesTheCounterGreenAndFadesBack) {
  Play();
  // 3 of 5 leaves the mission open, so this is the plain counter flash and not the completion
  // display.
  missions->UpdateMissionCounter(MissionType::Mission1, 3,
                                 MissionController::MissionCounterType::SetToCounter);
  screens.game->UpdateMissionInfo();
  screens.game->FlairMissionInfo();
  EXPECT_EQ(Label(kCounter).GetText(), "3");
  const Color source = screens.game->MissionCurrentCounterTextSourceColor();
  const Color green = ColorExtension::HexToColor(UIGame::kFlashColor);
  // Times since the flash began: 0.02 s here, then 0.10, 0.30 and 0.55 s after the frames below.
  // The colour is pure green in the first two, between green and source at 0.30, and fully back by
  // 0.55.
  Frame(0.02);
  EXPECT_EQ(Label(kCounter).GetColor(), green);
  Frame(0.08);
  EXPECT_EQ(Label(kCounter).GetColor(), green);  // held until 0.11 s
  Frame(0.2);
  const Color midway = Label(kCounter).GetColor();
  EXPECT_NE(midway, green);
  EXPECT_NE(midway, source);
  Frame(0.25);
  EXPECT_EQ(Label(kCounter).GetColor(), source);
  // Only the counter flashes; the mission text keeps its white.
  EXPECT_EQ(Label(kContent).GetColor(), ColorExtension::HexToColor("#FFFFFFFF"));
}

TEST_F(RunScreensTest, CompletingTheMissionShowsItWithThePunchedCompleteLabel) {
  Play();
  // Setting the counter to the goal of 5 is enough to complete the mission.
  missions->UpdateMissionCounter(MissionType::Mission1, 5,
                                 MissionController::MissionCounterType::SetToCounter);
  ASSERT_TRUE(missions->MissionCompleteDuringGameplay());
  // Drops the sounds so far, so the count below covers just the two HUD calls.
  Played(completeSound);
  screens.game->UpdateMissionInfo();
  screens.game->FlairMissionInfo();
  EXPECT_EQ(Played(completeSound), 1);
  EXPECT_EQ(Label(kContent).GetText(), "Score 5 points in one run");
  EXPECT_EQ(Label(kCounter).GetText(), "");
  EXPECT_EQ(Label(kMax).GetText(), "");
  SceneObject& complete = Label(kComplete).Object();
  EXPECT_TRUE(complete.ActiveSelf());
  Frame(0.1);
  EXPECT_NE(complete.LocalScale(), (Vector3{1, 1, 1}));  // the punch
  // Well past the end of the punch: scale and colour must be back exactly, or the next completion
  // would start from a changed label.
  Run(2.5);
  EXPECT_EQ(complete.LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(Label(kComplete).GetColor(), screens.game->MissionCompleteTextSourceColor());
  // Further score in the run leaves the line alone; the next run shows the next mission.
  missions->UpdateMissionCounter(missions->CurrentMissionType(), 9,
                                 MissionController::MissionCounterType::SetToCounter);
  screens.game->UpdateMissionInfo();
  EXPECT_EQ(Label(kContent).GetText(), "Score 5 points in one run");
  Controller().DisplayUIGameOver();
  EXPECT_EQ(Controller().ActiveUI(), UIType::Confirm);  // claim the reward now?
  Controller().UIHide();                                // no
  Controller().DisplayUIGame();
  EXPECT_EQ(Label(kContent).GetText(), "Score 10 points in one run");
  EXPECT_FALSE(complete.ActiveSelf());
}

TEST_F(RunScreensTest, CompletingTheLastCatalogueEntryNamesThatMission) {
  // With two entries, both in use, the second mission is the last in the catalogue as well as on
  // the lists, so no entry follows it when it is completed.
  Play(/*missionsInUse=*/2, /*missionEntries=*/2);
  missions->UpdateMissionCounter(MissionType::Mission1, 5,
                                 MissionController::MissionCounterType::SetToCounter);
  Controller().DisplayUIGameOver();
  Controller().UIHide();  // no to the mission question
  Controller().DisplayUIGame();
  ASSERT_EQ(Label(kContent).GetText(), "Score 10 points in one run");
  missions->UpdateMissionCounter(MissionType::Mission2, 10,
                                 MissionController::MissionCounterType::SetToCounter);
  // Completing the last mission must still show its own text in this run; the all-done text waits
  // for the next one.
  screens.game->UpdateMissionInfo();
  EXPECT_EQ(Label(kContent).GetText(), "Score 10 points in one run");
  // The next run: every mission in use is done.
  Controller().DisplayUIGameOver();
  Controller().UIHide();  // no to the mission question
  Controller().DisplayUIGame();
  EXPECT_EQ(Label(kContent).GetText(), UIGame::kMissionsComplete);
  EXPECT_EQ(Label(kCounter).GetText(), "");
  EXPECT_EQ(Label(kMax).GetText(), "");
}

TEST_F(RunScreensTest, TheContinueOfferDrainsOnRealTimeAndEndsOnTheGameOverScreen) {
  Play();
  EndRun();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameContinue}));
  // Game time stands still from here on, so the bar below can only move on real time.
  EXPECT_EQ(TimeScale(), 0.0f);
  SceneObject& no = *EventSystem::FindByPath(engine, "Canvas/UIGameContinue/Content/Panel/No");
  const Image& bar =
      *EventSystem::FindByPath(engine, "Canvas/UIGameContinue/Content/Panel/Bar/Fill")
           ->GetComponent<Image>();
  // The No button appears between 0.65 s and 0.75 s; the two runs look at either side of that.
  Run(0.65);
  EXPECT_FALSE(no.ActiveSelf());
  Run(0.1);
  EXPECT_TRUE(no.ActiveSelf());
  // 0.65 + 0.1 + 4.25 = 5 s, half of the ten-second offer, so the fill is 0.5.
  Run(4.25);  // 5 s in
  EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  Run(4.9, 0.02);  // 9.9 s in: 0.1 s left, fill 0.01
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  // Two frames leave 0.08 s and then 0.06 s, by which time the offer must have closed itself. The
  // small step keeps a frame from jumping over the narrow closing range.
  Run(0.04, 0.02);  // past 0.08 s left
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver}));
  EXPECT_EQ(world->GameState(), GameState::GameOver);
  EXPECT_EQ(TimeScale(), 0.0f);  // paused again by the game-over screen
}

TEST_F(RunScreensTest, DecliningShowsTheGameOverScreenAndOnlyOneContinueIsOffered) {
  Play();
  EndRun();
  // Long enough for No to have appeared.
  Run(0.8);
  ASSERT_TRUE(Click("Canvas/UIGameContinue/Content/Panel/No"));
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
  Run(0.2);  // the overlay pops in
  ASSERT_TRUE(Click("Canvas/UIGameOver/Content/Panel/PlayAgain"));
  // Play again takes the game-over screen off and puts a second Game entry on the first; it does
  // not go back to the old one.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::Game}));
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(world->GameState(), GameState::GameStartAnimation);
  EndRun();  // the new run has its own continue
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
}

TEST_F(RunScreensTest, YesInADebugBuildContinuesTheRunAndItsNextEndIsGameOver) {
  Play();
  EndRun();
  // Yes can be clicked this early, while No is still hidden.
  Run(0.2);
  ASSERT_TRUE(Click("Canvas/UIGameContinue/Content/Panel/Yes"));
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  EXPECT_EQ(world->GameState(), GameState::GameContinueAnimation);
  EXPECT_EQ(TimeScale(), 1.0f);
  // Gives the continue animation time to finish, after which the run is live again under its own
  // state, GameContinuePlaying.
  Run(3.0);
  EXPECT_EQ(world->GameState(), GameState::GameContinuePlaying);
  EndRun();
  // The one continue of this run is spent, so its second end skips the offer.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver}));
}

TEST_F(RunScreensTest, NoAfterYesStillDeclinesWhileTheVideoIsAwaited) {
  Play();
  // Replaces the debug build set in Launch, in which Yes would continue the run without waiting.
  game->SetBuild(GameController::BuildType::QABuild);
  EndRun();
  Run(0.8);
  ASSERT_TRUE(Click("Canvas/UIGameContinue/Content/Panel/Yes"));
  // 12 s is longer than the whole ten-second offer, so a bar still running would have closed it.
  Run(12.0);  // the bar stopped: the offer waits for the video
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  ASSERT_TRUE(Click("Canvas/UIGameContinue/Content/Panel/No"));
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver}));
  EXPECT_EQ(world->GameState(), GameState::GameOver);
}

TEST_F(RunScreensTest, TheVideoOutcomeContinuesOrEndsTheRunAndALateOneIsIgnored) {
  Play();
  game->SetBuild(GameController::BuildType::PublishBuild);
  EndRun();
  Run(0.2);
  // An outcome counts only after Yes; this early success must leave the offer open.
  screens.gameContinue->RewardedVideoOutcome(true);  // not asked for
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  // Calls the screen directly, so nothing here depends on the button being clickable yet.
  screens.gameContinue->Yes();
  screens.gameContinue->RewardedVideoOutcome(true);
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  EXPECT_EQ(world->GameState(), GameState::GameContinueAnimation);
  screens.gameContinue->RewardedVideoOutcome(false);  // late: the offer is gone
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));

  Controller().DisplayUIGameOver();
  Controller().DisplayUIGame();  // a new run, a new continue
  EndRun();
  screens.gameContinue->Yes();
  screens.gameContinue->RewardedVideoOutcome(false);
  // The first run's Game entry stays at the bottom, the second run adds its own, and the failed
  // video puts GameOver on top.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::Game, UIType::GameOver}));
}

TEST_F(RunScreensTest, ABarCountingUpClosesAtItsTop) {
  // Must come before Play, because the screens are built with these settings.
  ASSERT_TRUE(settings.MergeJsonText(R"({"screens": {"continueCountUp": true}})", "test"));
  Play();
  EndRun();
  const Image& bar =
      *EventSystem::FindByPath(engine, "Canvas/UIGameContinue/Content/Panel/Bar/Fill")
           ->GetComponent<Image>();
  Run(5.0);
  EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.01f);
  // 9.9 s in, the rising fill is about 0.99 and the offer is still open; the two frames after it
  // bring 9.94 s, about 0.994, and it has closed.
  Run(4.9, 0.02);
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  Run(0.04, 0.02);
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
}

TEST_F(RunScreensTest, AnOfferWithNoLengthClosesOnItsFirstFrame) {
  ASSERT_TRUE(settings.MergeJsonText(R"({"screens": {"continueMaxTime": 0}})", "test"));
  Play();
  EndRun();
  // Even with a length of zero the run's end opens the offer; it takes a frame to close it.
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  Frame();
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
}

TEST_F(RunScreensTest, ALongFrameJumpingPastTheThresholdLeavesTheOfferWaiting) {
  Play();
  EndRun();
  // Small steps stop just short of the closing range, with 0.1 s left; the next frame then takes
  // the timer to about -0.4 s without landing in it.
  Run(9.9, 0.02);
  Frame(0.5);  // from 0.1 s left to below zero
  Run(1.0);
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameContinue);
  EXPECT_LT(screens.gameContinue->Timer(), 0.0f);
  // The timer has run out, yet the fill is not below the closing threshold, and it is the fill
  // that closes the offer.
  EXPECT_GT(screens.gameContinue->Amount(), UIGameContinue::kCloseBelowFill);
}

TEST_F(RunScreensTest, WithoutNetworkTheOfferIsSkipped) {
  Play();
  // The device goes offline after the screens are built, so the network state has to be looked up
  // later than that, not remembered from the start.
  device.SetOnline(false);
  EndRun();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver}));
}

TEST_F(RunScreensTest, GameOverRecordsTheRunBeforeShowingIt) {
  // Launch without Play: the values below must be in place before the HUD opens and starts the
  // run.
  Launch();
  Data().HighScore = 3;
  Data().AlphaModifier = 0.1f;
  Data().AdsDelayCounter = 1;
  // A full list of ten, so that adding a score has to push one out.
  Data().GameOverScoreList = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Frame();
  Frame();
  game->AddScore(1234, 0.0f);
  // Read after the scoring and before the run's end, so a later difference comes from ending the
  // run.
  const float alpha = Data().AlphaModifier;
  screens.gameContinue->GameContinue();  // the continue is used up
  EndRun();
  // The score completed a mission in the run: the game-over screen asks about it on top.
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::GameOver,
                                  UIType::Confirm}));
  Controller().UIHide();
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
  EXPECT_EQ(Label("Canvas/UIGameOver/Content/Panel/Score").GetText(), "Score: 1,234");
  EXPECT_EQ(Label("Canvas/UIGameOver/Content/Panel/HighScore").GetText(), "High Score: 1,234");
  // The record is already in storage while the game-over screen is still up.
  const SaveGameData saved = SavedRecord();
  EXPECT_EQ(saved.HighScore, 1234);
  // The newest score goes to the front and the oldest, 10, drops off, keeping the list at ten.
  EXPECT_EQ(saved.GameOverScoreList, (std::vector{1234, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Ending the run counted the delay down from 1 to 0.
  EXPECT_EQ(saved.AdsDelayCounter, 0);
  EXPECT_NE(Data().AlphaModifier, alpha);  // above the target: fairness steps down
  EXPECT_EQ(game->GameOverCounter(), 1);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_EQ(screens.score->ScoreAmount(), 1234);
  // Back does nothing here; the screen's close action plays again.
  engine.PushInput(InputEvent::Key({.key = KeyCode::Escape, .down = true}));
  Frame();
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
  Controller().UIHide();
  EXPECT_EQ(Controller().ActiveUI(), UIType::Game);
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RunScreensTest, WithHideDisabledNothingClosesTheGameOverScreenAndNothingClicks) {
  Play();
  // Uses up the continue so that the run's end leads straight to the game-over screen.
  screens.gameContinue->GameContinue();
  EndRun();
  Run(0.2);
  Controller().DisableUIHide();
  Played(click);
  // Both ways of closing, the close action and a tap on the background, must be silent as well as
  // without effect while hiding is disabled.
  Controller().UIHide();
  Controller().UIBackground();
  EXPECT_EQ(Played(click), 0);
  EXPECT_EQ(Controller().ActiveUI(), UIType::GameOver);
  Controller().EnableUIHide();
  Controller().UIHide();
  EXPECT_GE(Played(click), 1);
  EXPECT_EQ(Controller().ActiveUI(), UIType::Game);
}

TEST_F(RunScreensTest, BackPausesALiveRunOnlyAndThePauseScreenResumesIt) {
  Play();
  // Lets the start animation end; Back pauses only once the run is live.
  Run(0.2);
  ASSERT_EQ(world->GameState(), GameState::GamePlaying);
  PressBack();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game, UIType::Pause}));
  EXPECT_EQ(TimeScale(), 0.0f);
  PressBack();  // the pause screen is closed by its own buttons only
  EXPECT_EQ(Controller().ActiveUI(), UIType::Pause);
  Run(0.2);
  ASSERT_TRUE(Click("PauseResume"));
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  EXPECT_EQ(TimeScale(), 1.0f);
  // During the world's hand-over animations the pause screen refuses: the close action's click
  // plays, nothing is pushed, game time runs on.
  world->GameOver();
  ASSERT_EQ(world->GameState(), GameState::GameOverAnimation);
  EXPECT_FALSE(screens.pause->PauseEnabled());
  Played(click);
  // On the HUD the close action is a request to pause, not a way to close the HUD.
  Controller().UIHide();
  EXPECT_EQ(Stack(), (std::vector{UIType::Display, UIType::Game}));
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(Played(click), 1);
}

TEST_F(RunScreensTest, TheSuspensionClockEndsAfterFiftyNineAndAHalfMinutes) {
  Launch();
  Data().AdsTemporarilyDisabled = true;
  // Despite its name the field holds the moment the suspension began; the time passed is measured
  // from it to the clock's present time.
  Data().AdsTemporarilyDisabledTimeLeft = clock.Now().ToTimestampText();
  SceneObject& offer = engine.CreateObject("SuspensionOffer");
  {
    Engine::BuildScope scope(engine);
    // A second HUD set up for the suspension, beside the one Launch built; it needs its own
    // Content child and animator.
    SceneObject& object = engine.CreateObject("SuspendingHud");
    RectTransform::Create(object, "Content", {});
    object.AddComponent<UIAnimator>();
    UIGame::Config config;
    config.displayRewardVasedVideoAdType =
        UIGame::DisplayRewardVasedVideoAdType::AdsTemporarilyDisabled;
    config.suspensionOfferButton = offer.Handle();
    config.localClock = &clock;
    object.AddComponent<UIGame>(config);
  }
  Frame();
  EXPECT_FALSE(offer.ActiveSelf());
  // 59 min 29 s is about 59.48 minutes, which rounds to 59: the suspension still holds.
  clock.AdvanceSeconds(59 * 60 + 29);
  Frame();
  EXPECT_TRUE(Data().AdsTemporarilyDisabled);
  clock.AdvanceSeconds(1);  // 59.5 minutes round to 60 (halves to even)
  Frame();
  EXPECT_FALSE(Data().AdsTemporarilyDisabled);
  // The end of the suspension is saved at once, so it does not return on the next load.
  EXPECT_FALSE(SavedRecord().AdsTemporarilyDisabled);
  EXPECT_FALSE(offer.ActiveSelf());  // shown again only on the main menu
  // With the main menu on top, the next frame brings the offer back.
  Controller().PushUI(UIType::MainMenu);
  Frame();
  EXPECT_TRUE(offer.ActiveSelf());
}

TEST_F(RunScreensTest, AnUnreadableSuspensionTimeEndsTheSuspensionAndLogsOnce) {
  Launch();
  Data().AdsTemporarilyDisabled = true;
  // Readable to a person but not in the form ToTimestampText writes, so it cannot be parsed. An
  // unreadable time ends the suspension rather than leaving it on for good.
  Data().AdsTemporarilyDisabledTimeLeft = "22.12.2026 20:00:00";
  {
    Engine::BuildScope scope(engine);
    SceneObject& object = engine.CreateObject("SuspendingHud");
    RectTransform::Create(object, "Content", {});
    object.AddComponent<UIAnimator>();
    UIGame::Config config;
    config.displayRewardVasedVideoAdType =
        UIGame::DisplayRewardVasedVideoAdType::AdsTemporarilyDisabled;
    config.localClock = &clock;
    object.AddComponent<UIGame>(config);
  }
  Frame();
  EXPECT_FALSE(Data().AdsTemporarilyDisabled);
  // Sends the same HUD through the check again with the flag raised; a warning on each frame would
  // flood the log.
  Data().AdsTemporarilyDisabled = true;
  Frame();
  int warnings = 0;
  // Counts every warning since the fixture was built, so nothing in Launch may warn either.
  for (const auto& line : log.lines) warnings += line.kind == LogKind::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace hs::test
