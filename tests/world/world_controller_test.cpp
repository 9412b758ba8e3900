// The run's state machine: countdowns, the death check, the reset between runs, clearing the
// field and the continue flow.

#include <gtest/gtest.h>

#include <algorithm>

#include "world/world_fixture.hpp"

namespace hs::test {
namespace {

// Notes the world's state at the start of every frame's updates (it sits before the world).
class StateLog : public Component {
 public:
  // The vector is held by reference and has to outlive every frame that is run.
  explicit StateLog(std::vector<WorldController::GameStateType>& seen) : _seen(seen) {}
  void Update() override {
    // Frames that run before a world exists are left out of the list.
    if (WorldController::Instance != nullptr)
      _seen.push_back(WorldController::Instance->GameState());
  }

 private:
  std::vector<WorldController::GameStateType>& _seen;
};

TEST_F(WorldTest, ARunGoesLiveAfterTheStartDelayWithOneZombieAndTheFirstWaterTile) {
  Build();
  ASSERT_EQ(player->getHealth(), 0.0f);  // until its first reset
  runner.Step();
  // No run is under way, so the player's starting health ends nothing.
  EXPECT_EQ(world->GameState(), State::GameNotPlaying);
  // The first frame's reset has filled the health from 0 to 150.
  EXPECT_EQ(player->getHealth(), 150.0f);
  EXPECT_TRUE(world->PauseAllowed());
  // A leftover score, so that the reset to 0 by StartGame can be seen.
  save->SaveGameData().Score = 12;

  world->StartGame();
  EXPECT_EQ(world->GameState(), State::GameStartAnimation);
  EXPECT_FALSE(world->PauseAllowed());
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(world->LevelOfDifficulty(), 1);
  EXPECT_EQ(ActiveZombies(), 1);
  EXPECT_TRUE(Active<WaterMovement>().empty());

  // 1.9 and then 0.15 seconds bracket the 2 second start delay: at 1.9 the countdown is still on
  // and the clock stands at 0, at 2.05 the run is live.
  RunSeconds(1.9);
  EXPECT_EQ(world->GameState(), State::GameStartAnimation);
  EXPECT_EQ(world->getGameTime(), 0.0f);
  RunSeconds(0.15);
  EXPECT_EQ(world->GameState(), State::GamePlaying);
  EXPECT_TRUE(world->PauseAllowed());
  auto water = Active<WaterMovement>();
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(water[0]->Object().Parent(), &world->Object());

  // Measured as a difference, since the clock has already been running for the few frames since
  // the run went live.
  const float before = world->getGameTime();
  RunSeconds(1.0);
  EXPECT_NEAR(world->getGameTime() - before, 1.0f, 1e-3f);
}

TEST_F(WorldTest, StartGameDuringTheCountdownDoesNotRestartIt) {
  Build();
  runner.Step();
  world->StartGame();
  RunSeconds(1.0);
  world->StartGame();
  EXPECT_EQ(ActiveZombies(), 1);
  // 1.0 + 1.05 is 2.05 seconds after the first call, just past the 2 second delay. Had the second
  // call restarted it, the run would go live only at 3.0.
  RunSeconds(1.05);
  EXPECT_EQ(world->GameState(), State::GamePlaying);
}

TEST_F(WorldTest, StartGameDuringPlayBeginsAFreshRun) {
  Build();
  StartRun();
  // Reports a kill without removing the zombie on the field, so level and score rise and there is
  // more than a fresh field for StartGame to reset.
  world->ZombieDied();
  EXPECT_EQ(world->LevelOfDifficulty(), 2);
  EXPECT_EQ(Score(), 1);

  world->StartGame();
  EXPECT_EQ(world->GameState(), State::GameStartAnimation);
  EXPECT_EQ(world->LevelOfDifficulty(), 1);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(ActiveZombies(), 1);  // the old field went back to the pools
  EXPECT_TRUE(Active<WaterMovement>().empty());
}

TEST_F(WorldTest, ACountdownLandingExactlyOnZeroHandsOverInThatFrame) {
  // Quarter-second frames are exact in binary: 0.5 - 0.25 - 0.25 is exactly 0.
  runner.GetEngine().SetFixedStep(0.25);
  Build({.startDelay = 0.5f});
  runner.Step();
  world->StartGame();
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameStartAnimation);
  // The first frame left 0.25 and this one reaches 0, which has to count as run out. A check for
  // less than zero would need a third frame.
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GamePlaying);
}

// The call itself still enters the timed state, whatever the delay; the next update does the
// handover. The continue delay of -1 shows that a negative value behaves like 0.
TEST_F(WorldTest, ADelayOfZeroOrLessHandsOverOnTheFirstFrameAfterEntry) {
  Build({.startDelay = 0.0f, .continueDelay = -1.0f, .gameOverDelay = 0.0f});
  runner.Step();
  world->StartGame();
  EXPECT_EQ(world->GameState(), State::GameStartAnimation);
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GamePlaying);

  world->GameOver();
  EXPECT_EQ(world->GameState(), State::GameOverAnimation);
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameOver);

  world->UIGameContinuePassed();
  EXPECT_EQ(world->GameState(), State::GameContinueAnimation);
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameContinuePlaying);
}

TEST_F(WorldTest, GameOverThroughItsDelayIsIgnoredOnceUnderWay) {
  Build();
  StartRun();
  world->GameOver();
  EXPECT_EQ(world->GameState(), State::GameOverAnimation);
  EXPECT_FALSE(world->PauseAllowed());
  RunSeconds(0.5);
  world->GameOver();  // does not restart the delay
  // 0.5 + 0.55 is 1.05 seconds, just past the 1 second delay. A restart at 0.5 would have kept the
  // animation state until 1.5.
  RunSeconds(0.55);
  EXPECT_EQ(world->GameState(), State::GameOver);
  world->GameOver();
  EXPECT_EQ(world->GameState(), State::GameOver);
}

TEST_F(WorldTest, DeathGoesStraightToGameOverAndTheResetRestoresThePlayerInTheSameFrame) {
  std::vector<State> seen;
  // Created before Build, and so before the world, which puts its update first in each frame.
  engine.CreateObject("StateLog").AddComponent<StateLog>(seen);
  Build();
  StartRun();
  RunSeconds(0.5);
  // Moved off the origin so that the reset of the position can be seen.
  player->Object().SetPosition({3, 1, 0});
  player->Damage(150.0f);
  ASSERT_LE(player->getHealth(), 0.0f);
  // Drops the states noted while the run was starting, leaving only the frames from the death on.
  seen.clear();

  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameOver);
  EXPECT_EQ(player->getHealth(), 150.0f);
  EXPECT_EQ(player->Object().Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(world->getGameTime(), 0.0f);

  // The log notes states at the start of a frame, so whatever the death frame ended on is seen
  // only from the next frame. The extra second gives it time to show.
  RunSeconds(1.0);
  for (State s : seen) EXPECT_NE(s, State::GameOverAnimation);
  EXPECT_EQ(world->GameState(), State::GameOver);

  // Held at the origin with full health and a zero clock for as long as GameOver lasts.
  player->Object().SetPosition({-4, 2, 0});
  runner.Step();
  EXPECT_EQ(player->Object().Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(player->getHealth(), 150.0f);
  EXPECT_EQ(world->getGameTime(), 0.0f);
}

TEST_F(WorldTest, WithoutAPlayerTheDeathCheckAndThePlayerResetAreSkipped) {
  Build({.withPlayer = false});
  StartRun();
  RunSeconds(1.0);
  EXPECT_EQ(world->GameState(), State::GamePlaying);
  EXPECT_EQ(world->Player(), nullptr);
  // With no player there is no death to end the run, so a failed continue is used to reach
  // GameOver and to run its reset with a null player.
  world->UIGameContinueFailed();
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameOver);
}

TEST_F(WorldTest, ClearingTheGameReturnsTheFieldWithoutCountingKills) {
  Build();
  StartRun();
  world->ZombieDied();  // level 2: two more zombies
  ASSERT_EQ(ActiveZombies(), 3);
  world->spawnCoin({1, 1, 0});
  const int score = Score();
  const int level = world->LevelOfDifficulty();

  world->ClearGame();
  EXPECT_EQ(world->GameState(), State::GameNotPlaying);
  EXPECT_EQ(ActiveZombies(), 0);
  EXPECT_TRUE(Active<Coin>().empty());
  EXPECT_TRUE(Active<WaterMovement>().empty());
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(world->LevelOfDifficulty(), level);
  // Nothing comes back on later frames either.
  RunSeconds(3.0);
  EXPECT_EQ(ActiveZombies(), 0);
  EXPECT_EQ(Score(), score);
}

TEST_F(WorldTest, AZombieDyingOnTheFieldCountsOnceEvenWhenTheFieldIsClearedMeanwhile) {
  Build();
  StartRun();
  Zombie* zombie = Active<Zombie>().at(0);
  // The kill is counted at this call, while the object goes back to the pool later. That gap is
  // what the second call and ClearGame fall into, and neither may count it again or leave it on
  // the field.
  zombie->PoolZombie();
  zombie->PoolZombie();  // a second call while it waits to be pooled is ignored
  EXPECT_EQ(Score(), 1);
  world->ClearGame();
  EXPECT_EQ(Score(), 1);
  EXPECT_FALSE(zombie->Object().ActiveSelf());
}

TEST_F(WorldTest, AGrantedContinueClearsTheFieldAndBringsItAliveAgain) {
  Build({.withBridge = true});
  StartRun();
  world->ZombieDied();
  RunSeconds(3.0);
  const int score = Score();
  const int level = world->LevelOfDifficulty();
  // Exactly the full health of 150, so one hit is enough for the death check in the next frame.
  player->Damage(150.0f);
  runner.Step();
  ASSERT_EQ(world->GameState(), State::GameOver);

  world->UIGameContinuePassed();
  EXPECT_EQ(world->GameState(), State::GameContinueAnimation);
  EXPECT_FALSE(world->PauseAllowed());
  EXPECT_EQ(ActiveZombies(), 0);
  EXPECT_TRUE(Active<WaterMovement>().empty());
  RunSeconds(1.0);
  EXPECT_EQ(world->GameState(), State::GameContinueAnimation);
  EXPECT_TRUE(Active<WaterMovement>().empty());

  // 1.0 + 0.55 is 1.55 seconds, just past the 1.5 second continue delay.
  RunSeconds(0.55);
  ASSERT_EQ(world->GameState(), State::GameContinuePlaying);
  EXPECT_TRUE(world->PauseAllowed());
  // The water is laid again and scrolls; the clock runs; the bridge releases.
  auto water = Active<WaterMovement>();
  ASSERT_EQ(water.size(), 1u);
  const float x0 = water[0]->Object().Position().x;
  const float clock0 = world->getGameTime();
  RunSeconds(1.0);
  // Water moves 5 units a second, so a drop of more than 4 leaves room for frame rounding.
  EXPECT_LT(water[0]->Object().Position().x, x0 - 4.0f);
  EXPECT_NEAR(world->getGameTime() - clock0, 1.0f, 1e-3f);
  // A lower bound only, as the bridge may have released more than one by now.
  EXPECT_GE(ActiveZombies(), 1);
  // Score and difficulty carry on.
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(world->LevelOfDifficulty(), level);

  // And the run can end again.
  player->Damage(150.0f);
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameOver);
}

// Without a bridge to release one, the continued run still has a zombie to fight from its first
// frame: one, at a spawn point, heading for that point's landing target.
TEST_F(WorldTest, AContinuedRunBeginsWithOneZombieAtASpawnPoint) {
  Build();
  StartRun();
  player->Damage(150.0f);
  runner.Step();
  ASSERT_EQ(world->GameState(), State::GameOver);
  world->UIGameContinuePassed();
  // The predicate runs after every frame, so it also checks the count on the way: 0 during the
  // animation, and 1 in the very frame that goes live.
  ASSERT_TRUE(RunUntil([this] {
    EXPECT_EQ(ActiveZombies(), world->GameState() == State::GameContinueAnimation ? 0 : 1);
    return world->GameState() == State::GameContinuePlaying;
  }));
  const auto zombies = Active<Zombie>();
  ASSERT_EQ(zombies.size(), 1u);
  const Zombie& zombie = *zombies[0];
  EXPECT_FALSE(zombie.TimeToPool());
  EXPECT_FLOAT_EQ(zombie.Health(), 60.0f);
  // Which spawn point is picked is left open, so the target of any pair will do.
  const bool paired = std::any_of(kHarbourSpawns.begin(), kHarbourSpawns.end(),
                                  [&](const SpawnPair& p) { return zombie.ZombieTarget() == p.target; });
  EXPECT_TRUE(paired) << "heads for a landing target";
}

TEST_F(WorldTest, OnlyTheFirstBridgeSpawnerIsKeptOutsideARun) {
  Build({.withBridge = true});
  BridgeSpawner& second = MakeBridge("Second Bridge", {3, 3.5f}, {3, 1.8f});
  BridgeSpawner& third = MakeBridge("Third Bridge", {-3, 3.5f}, {-3, 1.8f});
  // One extra spawner is left active and one is switched off beforehand. Both must end up
  // inactive, and the switched-off one must still be counted.
  third.Object().SetActive(false);
  runner.Step();
  ASSERT_EQ(world->BridgeSpawnerCount(), 3);
  EXPECT_EQ(world->GetBridgeSpawner(0), bridge);
  EXPECT_TRUE(bridge->Object().ActiveSelf());
  EXPECT_FALSE(second.Object().ActiveSelf());
  EXPECT_FALSE(third.Object().ActiveSelf());
}

TEST_F(WorldTest, TheBoatWaveLatchOpensWhileTheCooldownTruncatesToZero) {
  Build();
  StartRun();
  // 1.5 truncates to 1 and spawns nothing; the 0 below spawns one boat and sets the latch with a
  // cooldown of 3.
  world->setWaveType(1.5f);
  EXPECT_TRUE(Active<Boat>().empty());
  world->setWaveType(0.0f);
  EXPECT_EQ(Active<Boat>().size(), 1u);
  EXPECT_TRUE(world->SpawnedBoatWave());
  EXPECT_EQ(world->WaveCooldown(), 3.0f);
  RunSeconds(1.0);
  // 0.5 truncates to 0 and would spawn, but the cooldown is still about 2 and the latch holds.
  world->setWaveType(0.5f);  // within two seconds: still latched
  EXPECT_EQ(Active<Boat>().size(), 1u);
  // 2.1 seconds after the spawn the cooldown is about 0.9, which truncates to 0 and opens the
  // latch.
  RunSeconds(1.1);  // the cooldown passed below 1
  EXPECT_FALSE(world->SpawnedBoatWave());
  world->setWaveType(0.0f);
  EXPECT_EQ(Active<Boat>().size(), 2u);

  // Neither call adds a boat or changes the wave type from Single_Left.
  world->spawnBoatWave(WaveType::Double_LeftAndRight);
  world->spawnBoatWave(WaveType::Triple_LeftRightTop);
  EXPECT_EQ(Active<Boat>().size(), 2u);
  EXPECT_EQ(world->GetBoatWave(), WaveType::Single_Left);
}

TEST_F(WorldTest, NotificationsFadeInAndOutAndARunStartSilencesThem) {
  Build();
  runner.Step();
  world->RandomWaveNotificationNonsense(false);
  const std::string message = lowerLabel->GetText();
  // The message is picked at random, so either is accepted, but both labels must show the same
  // one.
  EXPECT_TRUE(message == "Here they come!" || message == "Brace yourself") << message;
  EXPECT_EQ(upperLabel->GetText(), message);
  // Half a second reaches the peak of the fade, and the next 0.55 seconds cover the fade-out with
  // a few frames to spare.
  RunSeconds(0.5);
  EXPECT_NEAR(lowerLabel->Alpha(), 1.0f, 0.05f);
  EXPECT_NEAR(upperLabel->Alpha(), 1.0f, 0.05f);
  RunSeconds(0.55);
  EXPECT_NEAR(lowerLabel->Alpha(), 0.0f, 1e-4f);

  world->RandomWaveNotificationNonsense(true);
  EXPECT_EQ(upperLabel->GetText(), "Endless!");
  // Stops partway through the fade-in, so StartGame has a running fade to silence.
  RunSeconds(0.3);
  world->StartGame();
  EXPECT_EQ(lowerLabel->Alpha(), 0.0f);
  EXPECT_EQ(upperLabel->Alpha(), 0.0f);
  RunSeconds(0.5);
  EXPECT_EQ(lowerLabel->Alpha(), 0.0f);  // the killed fade-in does not come back
}

TEST_F(WorldTest, AnEmptyMessageListIsLoggedAndShowsNothing) {
  Build({.randomMessages = {}});
  runner.Step();
  // A known text, to prove that the label is left untouched and not merely blank.
  lowerLabel->SetText("before");
  world->RandomWaveNotificationNonsense(false);
  EXPECT_TRUE(Logged("wave message list is empty"));
  EXPECT_EQ(lowerLabel->GetText(), "before");
}

}  // namespace
}  // namespace hs::test
