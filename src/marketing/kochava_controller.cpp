/*
 * Keeps the attribution values, stripping white space from the GUID both at construction and in
 * the setter, and reduces Setup to a flag.
 */
#include "marketing/kochava_controller.hpp"

#include <utility>

#include "util/settings.hpp"
#include "util/string_extension.hpp"

namespace hs {

KochavaController::Config KochavaController::ConfigFromSettings(const Settings& settings) {
  Config config;
  // Config's own initialisers serve as the fallbacks, so each default is stated in one place.
  config.kochavaEnabled = settings.GetBool("analytics.attributionEnabled", config.kochavaEnabled);
  config.appGUID = settings.GetString("analytics.attributionKey", config.appGUID);
  return config;
}

KochavaController::KochavaController(Config config)
    : _kochavaEnabled(config.kochavaEnabled),
      _appGUID(StringExtension::RemoveWhiteSpaces(config.appGUID)) {}

void KochavaController::SetAppGUID(std::string_view guid) {
  _appGUID = StringExtension::RemoveWhiteSpaces(guid);
}

void KochavaController::Setup() { _setupCalled = true; }

}  // namespace hs
