#pragma once
// One process start of the controllers the age range passes through: the save controller over
// memory storage (its record's AgeRangeType set before anything reads it), the game controller
// with the build type under test, then the privacy, analytics and attribution controllers, in
// the game's order.

#include <optional>

#include "host/core/engine_fixture.hpp"
#include "host/core/headless_runner.hpp"
#include "marketing/analytics_controller.hpp"
#include "marketing/kochava_controller.hpp"
#include "marketing/recording_analytics.hpp"
#include "marketing/ui_privacy_controller.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"

namespace hs::test {

struct LaunchFacts {
  GameController::BuildType build = GameController::BuildType::PublishBuild;
  AgeRangeType saved = AgeRangeType::None;  // what the save record holds at start
  AgeRangeType debugRange = AgeRangeType::EighteenAndOlder;
  bool withPrivacy = true;
};

class MarketingLaunch {
 public:
  MarketingLaunch(Storage& storage, const Crypto& crypto, AnalyticsService* service,
                  LaunchFacts facts) {
    Engine& engine = _runner.GetEngine();
    save = &engine.CreateObject("SaveGameController")
                .AddComponent<SaveGameController>(storage, crypto, "1.0.0");
    save->SaveGameData().AgeRangeType = facts.saved;
    GameController::Config config;
    config.buildType = facts.build;
    game = &engine.CreateObject("GameController")
                .AddComponent<GameController>(GameController::Services{}, config);
    if (facts.withPrivacy) {
      privacy = &engine.CreateObject("UIPrivacyController")
                     .AddComponent<UIPrivacyController>(
                         UIPrivacyController::Config{.debugAgeRangeType = facts.debugRange});
    }
    analytics =
        &engine.CreateObject("AnalyticsController").AddComponent<AnalyticsController>(service);
    kochava = &engine.CreateObject("KochavaController").AddComponent<KochavaController>();
  }

  Engine& GetEngine() { return _runner.GetEngine(); }
  HeadlessRunner& Runner() { return _runner; }

  SaveGameController* save = nullptr;
  GameController* game = nullptr;
  UIPrivacyController* privacy = nullptr;
  AnalyticsController* analytics = nullptr;
  KochavaController* kochava = nullptr;

 private:
  HeadlessRunner _runner;
};

}  // namespace hs::test
