#pragma once
// The game's install-attribution component. The age gate's scene set-up calls Setup for players
// of thirteen and over, never for a younger one. The set-up does no work in this game (no
// attribution SDK is started on the desktop); it only records that it was asked, so a phone
// build can start its SDK there, and tests can tell that a child's session never asked.
//
// Singleton: the first survives scene loads; a later one destroys its own object.

#include <string>
#include <string_view>

#include "host/core/singleton_component.hpp"

namespace hs {

class Settings;

class KochavaController : public SingletonComponent<KochavaController> {
 public:
  // Values set with the scene.
  struct Config {
    bool kochavaEnabled = true;  // attribution wanted
    std::string appGUID{};       // the game's id at the attribution service
  };

  // The scene values from the game's settings:
  //   analytics.attributionEnabled  bool (default true)
  //   analytics.attributionKey      text (default empty), the app GUID
  static Config ConfigFromSettings(const Settings& settings);

  KochavaController() : KochavaController(Config{}) {}
  // The app GUID is kept with all white space removed.
  explicit KochavaController(Config config);

  void Setup();

  bool KochavaEnabled() const { return _kochavaEnabled; }
  const std::string& AppGUID() const { return _appGUID; }
  // Stores the GUID with all white space removed.
  void SetAppGUID(std::string_view guid);
  // Setup was called in this process.
  bool SetupCalled() const { return _setupCalled; }

 private:
  bool _kochavaEnabled;
  std::string _appGUID;
  bool _setupCalled = false;
};

}  // namespace hs
