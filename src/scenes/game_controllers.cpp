/*
 * Creates the controllers that run alongside the game scene, each on a root object of its own,
 * from the services handed in. BuildGameControllers runs one helper after another, and the order
 * of its calls is the creation order the controllers rely on. Controllers that survive a scene
 * load are guarded by their static Instance, so a repeated call makes only the scene-bound objects
 * again. A helper that lacks an essential service logs it and creates nothing, while absent
 * settings fall back to a default Config.
 */
#include "scenes/game_controllers.hpp"

#include <string>
#include <utility>

#include "audio/audio_controller.hpp"
#include "host/services/app_info.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/services/platform_services.hpp"
#include "host/services/sprite.hpp"
#include "marketing/analytics_controller.hpp"
#include "marketing/kochava_controller.hpp"
#include "marketing/ui_privacy_controller.hpp"
#include "progression/asset_catalogue.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "scenes/opening_music.hpp"
#include "scenes/window_close.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

// The fallback when there are no settings or they name no icon; it is looked up in the sprite
// library like a configured name.
constexpr const char* kDefaultIconSprite = "logo_badge";

// The version written into the save record; a build without app facts still saves.
std::string ApplicationVersion(const PlatformServices& services) {
  // An empty version string counts as missing, so the save record gets "0" instead of a blank.
  if (services.appInfo != nullptr && !services.appInfo->version.empty()) {
    return services.appInfo->version;
  }
  Debug::LogWarning("Game scene: no application version; the save record gets \"0\".");
  return "0";
}

// Storage and crypto are passed on by reference, so both pointers must be checked before they are
// dereferenced.
void AddSaveGameController(Engine& engine, const PlatformServices& services) {
  if (services.storage == nullptr || services.crypto == nullptr) {
    Debug::LogError(
        "Game scene: no data folder or no SHA-256 service; the game runs without a save file.");
    return;
  }
  engine.CreateObject("SaveGameController")
      .AddComponent<SaveGameController>(*services.storage, *services.crypto,
                                        ApplicationVersion(services), services.saveWriter);
}

// Gives back an empty catalogue on either failure, so the asset controller is created in any case
// and code that uses it finds no entries rather than no controller.
AssetCatalogue LoadCatalogue(const PlatformServices& services) {
  if (services.designerDataFolder.empty()) {
    Debug::LogError(
        "Game scene: no designer data folder; no missions, shop items or sounds this run.");
    return {};
  }
  Result<AssetCatalogue> loaded = AssetCatalogue::LoadFolder(services.designerDataFolder);
  if (!loaded) {
    Debug::LogError("Game scene: the designer data in " + services.designerDataFolder +
                    " does not load; no missions, shop items or sounds this run:\n" +
                    loaded.Message());
    return {};
  }
  // The result is not used again, so it is given up as an rvalue to let the catalogue be moved
  // out.
  return std::move(loaded).Value();
}

void AddAssetController(Engine& engine, const PlatformServices& services) {
  engine.CreateObject("AssetController").AddComponent<AssetController>(LoadCatalogue(services));
}

void AddGameController(Engine& engine, const PlatformServices& services) {
  GameController::Config config;
  std::string icon = kDefaultIconSprite;
  if (services.settings != nullptr) {
    config = GameController::ConfigFromSettings(*services.settings);
    // The current name is passed as the fallback, so settings without this key keep the default
    // icon.
    icon = services.settings->GetString("gameController.defaultIconSprite", icon);
  }
  // This must follow ConfigFromSettings, whose result replaces the whole config and would wipe a
  // sprite set earlier. An unknown name leaves kNoSprite in place and the game goes on after a
  // warning.
  config.defaultIconSprite = SpriteLibrary::Shared().Find(icon);
  if (config.defaultIconSprite == kNoSprite) {
    Debug::LogWarning("gameController.defaultIconSprite: no sprite named '" + icon + "'.");
  }
  const GameController::Services devices{.appControl = services.appControl,
                                         .urlOpener = services.urlOpener,
                                         .vibrator = services.vibrator,
                                         .deviceInfo = services.device};
  GameController& game =
      engine.CreateObject("GameController").AddComponent<GameController>(devices, std::move(config));
  // The audio controller is made after this one, or not at all without an audio service, so the
  // callback looks up Instance at each click instead of capturing a pointer. With no controller
  // the click is silent.
  game.SetButtonClickSound([] {
    if (AudioController* audio = AudioController::Instance) {
      audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
    }
  });
}

void AddAudioController(Engine& engine, const PlatformServices& services) {
  if (services.audio == nullptr) {
    Debug::LogError("Game scene: no audio service; the game stays silent.");
    return;
  }
  const AudioController::Config config = services.settings != nullptr
                                             ? AudioController::ConfigFromSettings(*services.settings)
                                             : AudioController::Config{};
  engine.CreateObject("AudioController").AddComponent<AudioController>(*services.audio, config);
}

// The age range is read from the save record and the build type when the privacy controller is
// created, so it comes after the save and game controllers; analytics and attribution read it.
void AddMarketingControllers(Engine& engine, const PlatformServices& services) {
  // The three guards sit here, one for each controller, so one that is missing is made even when
  // the others survived an earlier load.
  if (UIPrivacyController::Instance == nullptr) {
    const UIPrivacyController::Config config =
        services.settings != nullptr ? UIPrivacyController::ConfigFromSettings(*services.settings)
                                     : UIPrivacyController::Config{};
    engine.CreateObject("UIPrivacyController").AddComponent<UIPrivacyController>(config);
  }
  if (AnalyticsController::Instance == nullptr) {
    engine.CreateObject("AnalyticsController")
        .AddComponent<AnalyticsController>(services.analytics);
  }
  if (KochavaController::Instance == nullptr) {
    const KochavaController::Config config =
        services.settings != nullptr ? KochavaController::ConfigFromSettings(*services.settings)
                                     : KochavaController::Config{};
    engine.CreateObject("KochavaController").AddComponent<KochavaController>(config);
  }
}

}  // namespace

void BuildGameControllers(Engine& engine, const PlatformServices& services) {
  // A controller left out for a missing service registers no Instance, so the next load tries
  // again and logs the same error again.
  if (SaveGameController::Instance == nullptr) AddSaveGameController(engine, services);
  if (AssetController::Instance == nullptr) AddAssetController(engine, services);
  if (GameController::Instance == nullptr) AddGameController(engine, services);
  engine.CreateObject("MissionController").AddComponent<MissionController>();
  if (AudioController::Instance == nullptr) AddAudioController(engine, services);
  AddMarketingControllers(engine, services);
  engine.CreateObject("OpeningMusic").AddComponent<OpeningMusic>();
  engine.CreateObject("WindowClose").AddComponent<WindowClose>(services.appControl);
}

}  // namespace hs
