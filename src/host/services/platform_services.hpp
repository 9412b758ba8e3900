#pragma once
// The platform services one game process runs with, gathered so the app can hand them to the
// scene builders (which pass each on to the components that need it, by constructor).
//
// The app owns every service and keeps it alive for the whole process; a member left null is a
// service this run does without (a test that needs no HTTP, say), and a builder that needs it
// reports that clearly instead of crashing.

#include <string>

namespace hs {

class BackgroundWriter;

class Storage;
class Crypto;
class LocalClock;
class DeviceInfo;
class UrlOpener;
class HttpClient;
class PictureDecoder;
class Vibrator;
class AppControl;
class Audio;
class ITextMeasurer;
class Settings;
class AnalyticsService;
struct AppInfo;

struct PlatformServices {
  Storage* storage = nullptr;           // the persistent data folder
  // Writes the save record off the frame thread (window runs); null: saves are written on the
  // frame thread, as in headless and traced runs, whose save events must stay in frame order.
  BackgroundWriter* saveWriter = nullptr;
  Crypto* crypto = nullptr;             // SHA-256, Base64
  LocalClock* localClock = nullptr;     // local date and time
  DeviceInfo* device = nullptr;         // device facts, reachability
  UrlOpener* urlOpener = nullptr;       // addresses opened outside the game
  HttpClient* http = nullptr;           // GET requests, polled once per frame by the app
  PictureDecoder* pictures = nullptr;   // downloaded icons
  Vibrator* vibrator = nullptr;
  AppControl* appControl = nullptr;     // frame-rate cap, vsync, quit
  Audio* audio = nullptr;               // clips, sources, listener volume
  AnalyticsService* analytics = nullptr;  // named events
  ITextMeasurer* textMeasurer = nullptr;
  const Settings* settings = nullptr;   // tunables (util/settings.hpp)
  const AppInfo* appInfo = nullptr;     // product name, version, platform
  // The shipped designer data (assets/data: missions, shop, audio tables); empty: none.
  std::string designerDataFolder{};
};

}  // namespace hs
