/*
 * Checks how the coin and score counters count on screen towards the values in the save record, on
 * a headless loop stepped one frame at a time. A test writes the record, asks a counter to update
 * over a duration, then steps frames and compares the number shown after each. The last two tests
 * go through the game controller instead, which changes the record and tells the counters
 * registered with it. A zero duration shows the target at once, so those checks need no frame in
 * between.
 */
#include "screens/ui_view_counter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/text.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "screens/ui_view_coin.hpp"
#include "screens/ui_view_score.hpp"

namespace hs::test {
namespace {

// A save record and the two counters on a 60 frames-per-second headless loop.
class CounterTest : public ::testing::Test {
 protected:
  // Members are built from top to bottom: the save controller takes the storage and crypto, and
  // the engine reference needs the runner. Destruction runs in reverse, so the runner goes before
  // the storage and crypto that its objects use.
  MemoryStorage storage;
  OpenSslCrypto crypto;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SaveGameController& save =
      engine.CreateObject("Save").AddComponent<SaveGameController>(storage, crypto, "1.0.0");
  SceneObject& coinObject = engine.CreateObject("Coin");
  Text& coinText = coinObject.AddComponent<Text>();
  UIViewCoin& coin = coinObject.AddComponent<UIViewCoin>(&coinText);
  SceneObject& scoreObject = engine.CreateObject("Score");
  Text& scoreText = scoreObject.AddComponent<Text>();
  UIViewScore& score = scoreObject.AddComponent<UIViewScore>(&scoreText);

  SaveGameData& Data() { return save.SaveGameData(); }
  // The shown number after the call and after each of the next `frames` frames.
  std::vector<int> CountCoin(int target, float duration, int frames) {
    // The update call carries only a duration. The target is read from the record, so the record
    // has to be written first.
    Data().Coin = target;
    coin.UpdateCoinText(duration);
    return Watch(frames);
  }
  std::vector<int> Watch(int frames) {
    // Entry 0 is taken before any frame runs, so entry n is the number after n frames and the list
    // holds frames + 1 entries.
    std::vector<int> shown{coin.CoinAmount()};
    for (int i = 0; i < frames; ++i) {
      runner.Step();
      shown.push_back(coin.CoinAmount());
    }
    return shown;
  }
};

TEST_F(CounterTest, FirstFrameShowsTheSavedValues) {
  Data().Coin = 1234567;
  Data().Score = 42;
  runner.Step();
  EXPECT_EQ(coinText.GetText(), "1,234,567");
  EXPECT_EQ(coin.CoinAmount(), 1234567);
  EXPECT_EQ(scoreText.GetText(), "42");
}

TEST_F(CounterTest, CountsMoveOneWayAndEndExactlyOnTheTarget) {
  struct Case {
    int from;
    int to;
    float duration;
    int framesToEnd;  // frames after which the target must be shown
  };
  // At 60 frames a second, 1.0 s is 60 frames, 0.2 s is 12 and 0.25 s is 15. Each timed case
  // allows one more, so a sum of frame times that falls just short still passes.
  for (const Case c : {Case{10, 20, 1.0f, 61}, Case{100, 0, 0.2f, 13}, Case{5, 9, 0.0f, 0},
                       Case{0, 1234567, 0.25f, 16}}) {
    // Jumps to the starting number, so the end of the previous case does not carry over.
    Data().Coin = c.from;
    coin.UpdateCoinText(0.0f);
    const std::vector<int> shown = CountCoin(c.to, c.duration, 80);
    const std::string label = "from " + std::to_string(c.from) + " to " + std::to_string(c.to);
    EXPECT_EQ(shown.front(), c.duration > 0.0f ? c.from : c.to) << label;
    EXPECT_EQ(shown[static_cast<std::size_t>(c.framesToEnd)], c.to) << label;
    EXPECT_EQ(shown.back(), c.to) << label;
    bool between = false;
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const int step = shown[i] - shown[i - 1];
      // The sign is flipped for a falling count. Steps of zero are allowed: 10 to 20 over 60
      // frames must repeat numbers.
      EXPECT_GE(c.to > c.from ? step : -step, 0) << label << " frame " << i;
      between = between || (shown[i] != c.from && shown[i] != c.to);
    }
    EXPECT_EQ(between, c.duration > 0.0f) << label;
    EXPECT_EQ(coinText.GetText(), c.to == 1234567 ? "1,234,567" : std::to_string(c.to));
  }
}

TEST_F(CounterTest, SecondUpdateStartsFromTheNumberShownNow) {
  runner.Step();
  CountCoin(100, 1.0f, 30);
  const int shownMidway = coin.CoinAmount();
  // Thirty of the 60 frames put the count near 50, clear of both ends.
  ASSERT_GT(shownMidway, 30);
  ASSERT_LT(shownMidway, 70);
  const std::vector<int> second = CountCoin(200, 1.0f, 70);
  EXPECT_EQ(second.front(), shownMidway);
  EXPECT_GT(second[1], shownMidway);
  EXPECT_EQ(second.back(), 200);
}

TEST_F(CounterTest, PausedGameTimeHoldsACountUntilTimeResumes) {
  runner.Step();
  engine.GetTime().SetTimeScale(0.0f);
  runner.Step();  // the scale applies from this frame's delta
  const std::vector<int> paused = CountCoin(50, 0.5f, 60);
  for (const int shown : paused) EXPECT_EQ(shown, 0);
  engine.GetTime().SetTimeScale(1.0f);
  // The 0.5 s count needs 30 running frames, so 40 are enough for it to finish.
  const std::vector<int> resumed = Watch(40);
  EXPECT_EQ(resumed.back(), 50);
  EXPECT_GT(resumed[10], 0);
}

TEST_F(CounterTest, InactiveCounterShowsTheTargetAndDeactivationFinishesACount) {
  runner.Step();
  // Ten of 60 frames leave the count unfinished when the object is deactivated.
  CountCoin(100, 1.0f, 10);
  coinObject.SetActive(false);
  EXPECT_EQ(coin.CoinAmount(), 100) << "a count cut short is finished";
  EXPECT_FALSE(coin.IsCounting());
  Data().Coin = 300;
  coin.UpdateCoinText(1.0f);
  EXPECT_EQ(coin.CoinAmount(), 300);
  EXPECT_EQ(coinText.GetText(), "300");
}

TEST_F(CounterTest, GameControllerDrivesBothCounters) {
  GameController& game = engine.CreateObject("Game").AddComponent<GameController>();
  game.SetUIViewCoin(InterfaceHandle<ICoinView>::Of(&coin));
  game.SetUIViewScore(InterfaceHandle<IScoreView>::Of(&score));
  runner.Step();
  game.AddCoin(3, 0.0f);
  EXPECT_EQ(coinText.GetText(), "3");
  // Removing 5 from 3 stops at 0 rather than going negative.
  game.RemoveCoin(5, 0.2f);
  const std::vector<int> down = Watch(20);
  EXPECT_EQ(down.front(), 3);
  EXPECT_EQ(down.back(), 0);
  game.AddScore(1, 0.0f);
  game.AddScore(1, 0.0f);
  EXPECT_EQ(scoreText.GetText(), "2");
  game.SetScore(0, 0.0f);
  EXPECT_EQ(scoreText.GetText(), "0");
}

TEST_F(CounterTest, EveryWalletCounterFollowsACoinChangeAndOneTooManyIsRefused) {
  GameController& game = engine.CreateObject("Game").AddComponent<GameController>();
  game.SetUIViewCoin(InterfaceHandle<ICoinView>::Of(&coin));
  std::vector<UIViewCoin*> more;
  // One counter is already registered, so these bring the total to one over the limit and the last
  // is refused.
  for (std::size_t i = 0; i < GameController::kCoinViewCount; ++i) {
    SceneObject& object = engine.CreateObject("Wallet " + std::to_string(i));
    more.push_back(&object.AddComponent<UIViewCoin>(nullptr));
    game.AddUIViewCoin(InterfaceHandle<ICoinView>::Of(more.back()));
  }
  runner.Step();
  game.AddCoin(7, 0.0f);
  EXPECT_EQ(coin.CoinAmount(), 7);
  for (std::size_t i = 0; i + 1 < more.size(); ++i) EXPECT_EQ(more[i]->CoinAmount(), 7) << i;
  EXPECT_EQ(more.back()->CoinAmount(), 0) << "only " << GameController::kCoinViewCount
                                          << " counters are told";
}

}  // namespace
}  // namespace hs::test
