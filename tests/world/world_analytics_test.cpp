// The world's analytics moments: an early quit while the saved play counter is exactly 1, and
// a granted continue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketing/analytics_controller.hpp"
#include "marketing/recording_analytics.hpp"
#include "marketing/ui_privacy_controller.hpp"
#include "world/world_fixture.hpp"

namespace hs::test {
namespace {

class WorldAnalyticsTest : public WorldTest {
 protected:
  RecordingAnalytics service;

  // The age range and build type are set before the privacy and analytics objects are created, so
  // both find them in place.
  void BuildWithAnalytics() {
    Build();
    save->SaveGameData().AgeRangeType = AgeRangeType::EighteenAndOlder;
    game->SetBuild(GameController::BuildType::PublishBuild);
    engine.CreateObject("UIPrivacyController").AddComponent<UIPrivacyController>();
    engine.CreateObject("AnalyticsController").AddComponent<AnalyticsController>(&service);
  }
  // Pauses the application `seconds` after the scene was loaded.
  std::vector<std::string> PauseAfter(double seconds, int playCounter) {
    // The counter is written after the build, as `save` is null until then. The list is read after
    // pausing and resuming, so an event raised by the resume would show up too.
    BuildWithAnalytics();
    save->SaveGameData().GamePlayCounter = playCounter;
    RunSeconds(seconds);
    world->OnApplicationPause(true);
    world->OnApplicationPause(false);
    return service.events;
  }
};

using Names = std::vector<std::string>;

// The vectors are compared in order: the plain quit has to come first.
TEST_F(WorldAnalyticsTest, AnEarlyPauseOnTheFirstPlayIsAQuitBeforeEngagement) {
  EXPECT_EQ(PauseAfter(45, 1), (Names{"GameQuit", "GameQuitBeforeEngagement"}));
}

TEST_F(WorldAnalyticsTest, APauseAfterAMinuteIsOnlyAQuit) {
  EXPECT_EQ(PauseAfter(61, 1), (Names{"GameQuit"}));
}

TEST_F(WorldAnalyticsTest, APauseAfterTheSecondPlayRaisesNothing) {
  EXPECT_EQ(PauseAfter(45, 2), (Names{}));
}

// Together with the counter of 2 above, this pins the condition to exactly 1, not to at most 1.
TEST_F(WorldAnalyticsTest, APauseBeforeTheFirstPlayRaisesNothing) {
  EXPECT_EQ(PauseAfter(45, 0), (Names{}));
}

// No frame runs between the two calls, so the continue is granted while the game-over delay is
// still pending.
TEST_F(WorldAnalyticsTest, AGrantedContinueIsReported) {
  BuildWithAnalytics();
  StartRun();
  world->GameOver();
  world->UIGameContinuePassed();
  EXPECT_EQ(service.events, (Names{"UIGameContinueYes"}));
}

}  // namespace
}  // namespace hs::test
