/*
 * Holds the game's settings and changes coins and score, which live in the save controller's
 * record and not here. A change goes to the record first and then to the registered views, and a
 * changed score also goes to the missions. Platform work such as frame rate, vibration and opening
 * store pages goes through service pointers that may be null, in which case that step is skipped.
 * Store addresses are cleaned when they are set, so the methods that open them use them as stored.
 */
#include "progression/game_controller.hpp"

#include <string>
#include <utility>

#include "host/services/app_control.hpp"
#include "host/render/camera.hpp"
#include "host/services/device_info.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/time.hpp"
#include "host/motion/tweens.hpp"
#include "host/services/url_opener.hpp"
#include "host/services/vibrator.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "util/number_text.hpp"
#include "util/saturating_int.hpp"
#include "util/settings.hpp"
#include "util/string_extension.hpp"

// Set by the build (top CMakeLists.txt); a build made without them reports a debug build.
#ifndef HS_BUILD_KIND
#define HS_BUILD_KIND ""
#endif
#ifndef HS_CMAKE_BUILD_TYPE
#define HS_CMAKE_BUILD_TYPE "Debug"
#endif

namespace hs {

namespace {

// The pointer leads into the save controller's own data, so writing through it changes the live
// record. On null the error is already logged and callers just return.
SaveGameData* Record() {
  SaveGameController* save = SaveGameController::Instance;
  if (save == nullptr) {
    Debug::LogError("GameController: there is no save controller; the change is lost.");
    return nullptr;
  }
  return &save->SaveGameData();
}

// Does nothing without a save controller; the coin methods have already passed Record by then,
// which logs that case.
void Save() {
  if (SaveGameController* save = SaveGameController::Instance) save->SaveGame();
}

}  // namespace

GameController::GameController() : GameController(Services{}, Config{}) {}

GameController::GameController(Services services) : GameController(services, Config{}) {}

// `config` is taken by value so that the currency name can be moved out of it. The addresses get
// the same cleaning as in SetAndroidURL and SetIOSURL, so both ways of setting them store the same
// form.
GameController::GameController(Services services, Config config)
    : _services(services),
      _targetFrameRate(config.targetFrameRate),
      _multiTouchEnabled(config.multiTouchEnabled),
      _buildType(config.buildType),
      _currencyName(std::move(config.currencyName)),
      _currencyColor(config.currencyColor),
      _defaultIconSprite(config.defaultIconSprite),
      _appleID(StringExtension::RemoveWhiteSpaces(config.appleID)),
      _androidURL(StringExtension::RemoveWhiteSpaces(config.androidURL)),
      _iOSURL(NormalizeIOSURL(config.iOSURL)) {}

// Each lookup passes the Config default as its fallback, so an absent key changes nothing. The
// build type and the default icon are not read from the settings.
GameController::Config GameController::ConfigFromSettings(const Settings& settings) {
  Config config;
  // Empty stands for "not set" and keeps the default without a warning. The names must match
  // exactly, so "uncapped" is warned about.
  const std::string rate = settings.GetString("gameController.targetFrameRate", "");
  if (rate == "Uncapped") {
    config.targetFrameRate = TargetFrameRateType::Uncapped;
  } else if (rate == "ThirtyFramesPerSecond") {
    config.targetFrameRate = TargetFrameRateType::ThirtyFramesPerSecond;
  } else if (rate == "SixtyFramesPerSecond") {
    config.targetFrameRate = TargetFrameRateType::SixtyFramesPerSecond;
  } else if (!rate.empty()) {
    Debug::LogWarning("gameController.targetFrameRate: unknown value '" + rate +
                      "'; using SixtyFramesPerSecond.");
  }
  config.multiTouchEnabled =
      settings.GetBool("gameController.multiTouchEnabled", config.multiTouchEnabled);
  config.currencyName = settings.GetString("gameController.currencyName", config.currencyName);
  config.currencyColor = settings.GetColor("gameController.currencyColor", config.currencyColor);
  config.appleID = settings.GetString("gameController.appleId", config.appleID);
  config.androidURL = settings.GetString("gameController.androidUrl", config.androidURL);
  config.iOSURL = settings.GetString("gameController.iosUrl", config.iOSURL);
  return config;
}

// An explicit kind wins over the CMake type: "QA" with "Debug" gives QABuild. With no explicit
// kind, "Release" gives PublishBuild. A kind that is set but unknown, such as "qa", gives no
// result, so the caller can tell it from an absent one.
std::optional<GameController::BuildType> GameController::BuildTypeFor(
    std::string_view explicitKind, std::string_view cmakeBuildType) {
  if (explicitKind == "Debug") return BuildType::DebugBuild;
  if (explicitKind == "QA") return BuildType::QABuild;
  if (explicitKind == "Publish") return BuildType::PublishBuild;
  if (!explicitKind.empty()) return std::nullopt;
  // Only a build meant for debugging gets the debug behaviour; anything else may ship.
  return cmakeBuildType == "Debug" ? BuildType::DebugBuild : BuildType::PublishBuild;
}

GameController::BuildType GameController::CompiledBuildType() {
  // The configure step refuses other kinds, so the fallback is never taken in a real build.
  return BuildTypeFor(HS_BUILD_KIND, HS_CMAKE_BUILD_TYPE).value_or(BuildType::PublishBuild);
}

std::string_view GameController::BuildTypeName(BuildType type) {
  switch (type) {
    case BuildType::DebugBuild:
      return "DebugBuild";
    case BuildType::QABuild:
      return "QABuild";
    case BuildType::PublishBuild:
      return "PublishBuild";
  }
  // Reached only by a value that is none of the enumerators, for instance one cast from an
  // integer.
  return "PublishBuild";
}

void GameController::Start() {
  ApplyFrameRateAndInput();
}

void GameController::ApplyFrameRateAndInput() {
  AppControl* app = _services.appControl;
  if (app == nullptr) return;
  switch (_targetFrameRate) {
    case TargetFrameRateType::SixtyFramesPerSecond:
      app->SetTargetFrameRate(60);
      app->SetVSyncCount(0);
      break;
    case TargetFrameRateType::ThirtyFramesPerSecond:
      app->SetTargetFrameRate(30);
      app->SetVSyncCount(2);
      break;
    // Leaves both the frame rate and the vsync count as they are, so it does not lift a cap set
    // earlier. The multi-touch setting below is still applied.
    case TargetFrameRateType::Uncapped:
      break;
  }
  app->SetMultiTouchEnabled(_multiTouchEnabled);
}

void GameController::AddUIViewCoin(InterfaceHandle<ICoinView> view) {
  // The search starts at 1, so slot 0 is never handed out here, though UpdateCoinViews does serve
  // it. A slot whose view is gone counts as free: with live views in 1 and 3, the next one goes to
  // 2. Adding the same view twice takes two slots.
  for (std::size_t i = 1; i < _uiViewCoins.size(); ++i) {
    if (_uiViewCoins[i].Get() == nullptr) {
      _uiViewCoins[i] = view;
      return;
    }
  }
  Debug::LogError("GameController.AddUIViewCoin: every coin counter slot is taken.");
}

void GameController::UpdateCoinViews(float duration) {
  for (const InterfaceHandle<ICoinView>& slot : _uiViewCoins) {
    if (ICoinView* view = slot.Get()) view->UpdateCoinText(duration);
  }
}

// The views receive the duration but no amount, so the record has to be changed before they are
// called.
void GameController::AddCoin(int amount, float duration) {
  SaveGameData* data = Record();
  if (data == nullptr) return;
  data->Coin = SaturatingInt::Add(data->Coin, amount);
  Save();
  UpdateCoinViews(duration);
}

void GameController::RemoveCoin(int amount, float duration) {
  SaveGameData* data = Record();
  if (data == nullptr) return;
  const int coin = SaturatingInt::Subtract(data->Coin, amount);
  // The total never goes below zero: removing 50 from 30 gives -20, and 0 is stored.
  data->Coin = coin < 0 ? 0 : coin;
  Save();
  UpdateCoinViews(duration);
}

void GameController::SetCoin(int amount, float duration) {
  SaveGameData* data = Record();
  if (data == nullptr) return;
  data->Coin = amount < 0 ? 0 : amount;
  Save();
  UpdateCoinViews(duration);
}

// Changes the record but does not call Save itself, unlike the coin methods.
void GameController::AddScore(int amount, float duration) {
  SaveGameData* data = Record();
  if (data == nullptr) return;
  data->Score = SaturatingInt::Add(data->Score, amount);
  if (IScoreView* view = _uiViewScore.Get()) view->UpdateScoreText(duration);
  if (MissionController* missions = MissionController::Instance) {
    // The missions get the new total with SetToCounter, not the amount added: 120 plus 30 passes
    // 150.
    missions->UpdateMissionGroupCounter(missions->ScoreMissionTypeGroupList(), data->Score,
                                        MissionController::MissionCounterType::SetToCounter);
  }
}

// Leaves the missions alone, so setting the score back to 0 does not send 0 to their counters.
void GameController::SetScore(int amount, float duration) {
  SaveGameData* data = Record();
  if (data == nullptr) return;
  data->Score = amount < 0 ? 0 : amount;
  if (IScoreView* view = _uiViewScore.Get()) view->UpdateScoreText(duration);
}

// Works before any controller exists, by falling back to the kind the program was compiled as.
// Once there is an instance, its configured build type wins.
GameController::BuildType GameController::RunningBuild() {
  return Instance != nullptr ? Instance->Build() : CompiledBuildType();
}

void GameController::ResetGameCounters() {
  _gamePlayCounter = 0;
  _gameOverCounter = 0;
}

void GameController::IncrementGamePlayCounter() {
  _gamePlayCounter = SaturatingInt::Add(_gamePlayCounter, 1);
}

void GameController::IncrementGameOverCounter() {
  _gameOverCounter = SaturatingInt::Add(_gameOverCounter, 1);
}

void GameController::PauseGame() {
  GetTime().SetTimeScale(0.0f);
}

// Sets the scale to 1 and not to the value before the pause. Pauses are not counted, so a single
// call ends several of them.
void GameController::ResumeGame() {
  GetTime().SetTimeScale(1.0f);
}

void GameController::Vibrate() {
  SaveGameController* save = SaveGameController::Instance;
  // Without a save controller the player's choice is unknown, and that is treated as vibration
  // switched off.
  if (save == nullptr || !save->SaveGameData().VibrateEnabled) return;
  if (_services.vibrator != nullptr) _services.vibrator->Vibrate();
}

void GameController::ShakeCamera(float duration, float strength, int vibrato, float randomness) {
  // A shake cut short (the camera went away) never completes; it no longer blocks new ones.
  if (_shakingCamera && _cameraShake.IsActive()) return;
  Camera* camera = Camera::Main(GetEngine());
  if (camera == nullptr) return;
  _shakingCamera = true;
  // The callback holds a handle instead of `this`, because the shake may finish after the
  // controller is gone; Get then gives null and nothing is called.
  const ComponentHandle<GameController> self(this);
  _cameraShake =
      Tweens::ShakePosition(camera->Object(), duration, strength,
                            {.vibrato = vibrato, .randomness = randomness, .fadeOut = true})
          .OnComplete([self] {
            if (GameController* controller = self.Get()) controller->DoneShaking();
          });
  // No shake was started, so no completion will follow to clear the flag.
  if (_cameraShake.IsNull()) _shakingCamera = false;
}

void GameController::RateGame() {
  // Runs before the device check, so the click is given even when no page can be opened.
  if (_playButtonClick) _playButtonClick();
  if (_services.deviceInfo == nullptr) return;
  switch (_services.deviceInfo->Platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::Editor:
      OpenURL(_androidURL);
      break;
    case RuntimePlatform::IPhonePlayer:
      // The suffix can begin with '&' where NormalizeIOSURL has already added a query: "page" is
      // stored as "page?mt=8" and opens as "page?mt=8&action=write-review".
      OpenURL(_iOSURL + "&action=write-review");
      break;
    case RuntimePlatform::OtherPlatform:
      break;
  }
}

// Reports no connection when there is no device service to ask.
bool GameController::CheckInternetAvailability() const {
  return _services.deviceInfo != nullptr && _services.deviceInfo->InternetReachable();
}

std::string GameController::NumberToStringCommaNumber(int number) {
  return NumberText::CommaNumber(number);
}

void GameController::TestAndroidURL() {
  if (_androidURL.empty()) {
    Debug::LogError(
        "Build Error - Android store page URL not setup properly.\nWill fail android publish "
        "build.");
    return;
  }
  OpenURL(_androidURL);
}

void GameController::TestIOSURL() {
  if (_iOSURL.empty()) {
    Debug::LogError(
        "Build Error - iOS store page URL not setup properly.\nWill fail iOS publish build.");
    return;
  }
  OpenURL(_iOSURL);
}

void GameController::SetAndroidURL(std::string_view url) {
  _androidURL = StringExtension::RemoveWhiteSpaces(url);
}

void GameController::SetIOSURL(std::string_view url) {
  _iOSURL = NormalizeIOSURL(url);
}

// A link that already holds "mt=8" comes back unchanged apart from white space, so normalizing
// twice does no harm. A link without '&' gets the parameter at its end. Otherwise it is inserted
// before the campaign part: "page&utm_campaign=x" becomes "page?mt=8&utm_campaign=x", while
// "page&a=1" has no such part and stays as it is.
std::string GameController::NormalizeIOSURL(std::string_view url) {
  std::string link = StringExtension::RemoveWhiteSpaces(url);
  if (link.empty() || link.find("mt=8") != std::string::npos) return link;
  if (link.find('&') == std::string::npos) return link + "?mt=8";
  constexpr std::string_view kCampaign = "&utm_campaign";
  constexpr std::string_view kReplacement = "?mt=8&utm_campaign";
  std::string out;
  out.reserve(link.size() + kReplacement.size());
  std::size_t from = 0;
  for (std::size_t at = link.find(kCampaign); at != std::string::npos;
       at = link.find(kCampaign, from)) {
    out.append(link, from, at - from);
    out.append(kReplacement);
    // Moves past the matched text in `link`. The search never looks at `out`, so the inserted
    // "&utm_campaign" is not found again and the loop ends.
    from = at + kCampaign.size();
  }
  out.append(link, from, std::string::npos);
  return out;
}

void GameController::OpenURL(std::string_view url) {
  if (_services.urlOpener == nullptr) return;
  // A refused or failed address is already logged by the opener.
  (void)_services.urlOpener->Open(url);
}

}  // namespace hs
