#pragma once
// The game-wide owner of the score, the coin wallet and a few process-wide settings (frame-rate
// cap, multi-touch, build type, currency name and colour, the game's icon, the store links). It
// also counts runs and game-overs of this process, pauses and resumes game time, and offers a
// vibration and a camera shake.
//
// The score and the coins live in the save record (Score, HighScore, Coin); every change goes
// through here, which clamps the value, persists it where required and tells the on-screen
// counters to count to it:
//   AddCoin / RemoveCoin / SetCoin  change Coin, save, then UIViewCoin::UpdateCoinText(duration)
//   AddScore                        Score += amount, UIViewScore::UpdateScoreText(duration), then
//                                   the score missions are set to the new Score
//   SetScore                        Score := amount (floor 0), counter; no save, no missions
// Sums saturate at the ends of the 32-bit range instead of wrapping; RemoveCoin, SetCoin and
// SetScore floor at 0. With the save file flagged as edited the record still changes in memory,
// the save controller simply writes nothing.
//
// Singleton: the first instance survives scene loads, a later one destroys its own object.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/core/component_handle.hpp"
#include "host/core/interface_handle.hpp"
#include "host/core/singleton_component.hpp"
#include "host/services/sprite.hpp"
#include "host/motion/tween_handle.hpp"
#include "progression/progression_views.hpp"
#include "util/color.hpp"

namespace hs {

class AppControl;
class DeviceInfo;
class Settings;
class UrlOpener;
class Vibrator;

class GameController : public SingletonComponent<GameController> {
 public:
  enum class TargetFrameRateType : std::uint8_t {
    Uncapped = 0,
    ThirtyFramesPerSecond = 1,
    SixtyFramesPerSecond = 2,
  };
  enum class BuildType : std::uint8_t { DebugBuild = 0, QABuild = 1, PublishBuild = 2 };

  // Values set with the scene.
  struct Config {
    TargetFrameRateType targetFrameRate = TargetFrameRateType::SixtyFramesPerSecond;
    bool multiTouchEnabled = true;
    BuildType buildType = CompiledBuildType();
    std::string currencyName{};            // singular; messages lower-case it and append "s"
    Color currencyColor = Color::White();  // of the currency name in messages
    SpriteId defaultIconSprite = kNoSprite;
    std::string appleID{};     // store identifier on iOS; normalised, not otherwise read
    std::string androidURL{};  // store page on Android
    std::string iOSURL{};      // store page on iOS
  };

  // Device services. Any may be null: the feature that needs it then does nothing.
  struct Services {
    AppControl* appControl = nullptr;        // frame-rate cap, vertical sync, multi-touch
    UrlOpener* urlOpener = nullptr;          // store pages
    Vibrator* vibrator = nullptr;            // Vibrate
    const DeviceInfo* deviceInfo = nullptr;  // platform and internet reachability
  };

  GameController();
  explicit GameController(Services services);
  GameController(Services services, Config config);

  // The scene values from the game's settings, each falling back to its default:
  //   gameController.targetFrameRate    "Uncapped" | "ThirtyFramesPerSecond" |
  //                                     "SixtyFramesPerSecond"
  //   gameController.multiTouchEnabled  bool
  //   gameController.currencyName       text;  gameController.currencyColor  colour
  //   gameController.appleId, gameController.androidUrl, gameController.iosUrl   texts
  // The build type is not a setting: it is fixed when the game is built, so no settings file
  // can turn a shipped game into a debug one. An unknown frame-rate name is logged.
  static Config ConfigFromSettings(const Settings& settings);

  // The build type this binary was configured as: the explicit kind when one was given (the
  // CMake cache value HS_BUILD_KIND: "Debug", "QA" or "Publish"), else DebugBuild for a Debug
  // build and PublishBuild for every other build type.
  static BuildType CompiledBuildType();
  // The mapping behind CompiledBuildType; null for an unknown explicit kind.
  static std::optional<BuildType> BuildTypeFor(std::string_view explicitKind,
                                               std::string_view cmakeBuildType);
  static std::string_view BuildTypeName(BuildType type);
  // The build type of the registered controller, else the compiled one.
  static BuildType RunningBuild();

  // The counters the coin and score changes drive; set with the scene (either may be absent).
  // SetUIViewCoin sets the HUD's wallet counter; the full screens that show the wallet too (the
  // shop, the mission panel) add theirs, up to kCoinViewCount counters in all (one more is
  // refused and logged). Every coin change tells each of them, the HUD's first.
  static constexpr std::size_t kCoinViewCount = 4;
  void SetUIViewCoin(InterfaceHandle<ICoinView> view) { _uiViewCoins[0] = view; }
  void AddUIViewCoin(InterfaceHandle<ICoinView> view);
  void SetUIViewScore(InterfaceHandle<IScoreView> view) { _uiViewScore = view; }

  void Start() override;

  // Coins (save record's Coin). duration: seconds the counter takes to count to the new value.
  void AddCoin(int amount, float duration);
  void RemoveCoin(int amount, float duration);
  void SetCoin(int amount, float duration);
  // Score (save record's Score).
  void AddScore(int amount, float duration);
  void SetScore(int amount, float duration);

  void ResetGameCounters();
  void IncrementGamePlayCounter();
  void IncrementGameOverCounter();
  int GamePlayCounter() const { return _gamePlayCounter; }
  int GameOverCounter() const { return _gameOverCounter; }

  // Game time scale 0 / 1.
  void PauseGame();
  void ResumeGame();

  // One buzz when the save record allows vibration.
  void Vibrate();
  // Shakes the main camera unless a shake is running (a second request is dropped, not queued).
  void ShakeCamera(float duration, float strength, int vibrato, float randomness);
  void DoneShaking() { _shakingCamera = false; }
  bool ShakingCamera() const { return _shakingCamera; }

  // Click, then the store page: Android (and the development editor) the Android page, iPhone
  // the iOS page with "&action=write-review"; elsewhere only the click.
  void RateGame();
  // The click RateGame plays (the audio controller sits above progression, so the scene hands
  // it in; none set: no click).
  void SetButtonClickSound(std::function<void()> play) { _playButtonClick = std::move(play); }
  // True when the device reports any network reachability.
  bool CheckInternetAvailability() const;
  // "{0:n0}": 1234567 -> "1,234,567".
  static std::string NumberToStringCommaNumber(int number);

  // Development tools: log a build error for a missing link, otherwise open it.
  void TestAndroidURL();
  void TestIOSURL();

  BuildType Build() const { return _buildType; }
  void SetBuild(BuildType type) { _buildType = type; }
  const std::string& CurrencyName() const { return _currencyName; }
  Color CurrencyColor() const { return _currencyColor; }
  SpriteId DefaultIconSprite() const { return _defaultIconSprite; }
  void SetDefaultIcon(SpriteId sprite) { _defaultIconSprite = sprite; }
  const std::string& AppleID() const { return _appleID; }
  const std::string& AndroidURL() const { return _androidURL; }
  // Stores the link with all white space removed.
  void SetAndroidURL(std::string_view url);
  const std::string& IOSURL() const { return _iOSURL; }
  // Stores the link with all white space removed and the "mt=8" rule of NormalizeIOSURL.
  void SetIOSURL(std::string_view url);

  // White space removed; then, for a non-empty link without "mt=8": when it contains "&", every
  // "&utm_campaign" becomes "?mt=8&utm_campaign" (a link with "&" but no "&utm_campaign" stays);
  // otherwise "?mt=8" is appended.
  static std::string NormalizeIOSURL(std::string_view url);

 private:
  std::function<void()> _playButtonClick;
  void ApplyFrameRateAndInput();
  void OpenURL(std::string_view url);

  Services _services;
  void UpdateCoinViews(float duration);
  std::array<InterfaceHandle<ICoinView>, kCoinViewCount> _uiViewCoins{};
  InterfaceHandle<IScoreView> _uiViewScore;
  TargetFrameRateType _targetFrameRate;
  bool _multiTouchEnabled;
  int _gamePlayCounter = 0;  // runs started in this process (not persisted)
  int _gameOverCounter = 0;  // game-over screens shown in this process (not persisted)
  BuildType _buildType;
  std::string _currencyName;
  Color _currencyColor;
  SpriteId _defaultIconSprite;
  std::string _appleID;
  std::string _androidURL;
  std::string _iOSURL;
  bool _shakingCamera = false;
  TweenHandle _cameraShake;
};

}  // namespace hs
