/*
 * Runs the game without a window, on clocks that move only when Step moves them. Parts owns the
 * whole set of services together with the engine and its systems. Start must succeed before the
 * first Step: it opens the testing port, wires the services, builds the engine and loads the first
 * scene. Each Step then advances time by one fixed step between the port's two calls, and Finish
 * closes the port's work at the last frame number.
 */
#include "app/headless_game.hpp"

#include <optional>

#include "app/game_assets.hpp"
#include "testing/observed_analytics.hpp"
#include "testing/observed_audio_backend.hpp"
#include "testing/observed_storage.hpp"
#include "testing/observed_url_opener.hpp"
#include "testing/testing_port.hpp"
#include "host/services/app_control.hpp"
#include "host/services/app_info.hpp"
#include "host/audio/audio.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/services/platform_services.hpp"
#include "platform/headless/approximate_text_measurer.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "host/core/manual_clock.hpp"
#include "platform/headless/manual_local_clock.hpp"
#include "platform/headless/recording_url_opener.hpp"
#include "platform/headless/recording_vibrator.hpp"
#include "platform/headless/scripted_http_client.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/posix/analytics_file.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/game_controller.hpp"
#include "scenes/debug_object.hpp"
#include "scenes/engine_systems.hpp"
#include "scenes/scene_registry.hpp"
#include "util/date_time.hpp"

namespace hs {

namespace {

// The local date and time every headless run starts at.
DateTime StartDate() { return DateTime::FromParts(2026, 6, 1, 12, 0, 0).value_or(DateTime()); }

// An empty folder name turns the file off by returning null, which ObservedAnalytics accepts as
// its target. The clock must already exist, so Parts declares localClock ahead of the file.
std::unique_ptr<AnalyticsFile> MakeAnalyticsFile(const std::string& folder, const LocalClock& clock) {
  if (folder.empty()) return nullptr;
  return std::make_unique<AnalyticsFile>(
      folder, clock, AnalyticsFile::Options{.build = AppInfo::FromBuild(RuntimePlatform::OtherPlatform).version});
}

}  // namespace

// Declaration order is construction order: the port first (it hears the log stream from the
// start), the engine after every service it is handed, its systems after it.
struct HeadlessGame::Parts {
  // Members are initialised in the order they are declared, whatever the order written here. Each
  // wrapper therefore has to be declared after what it wraps: silence, then observedAudio, then
  // audio.
  Parts(const LaunchOptions& o, const Settings& s, const AssetPaths& a, Storage& st,
        const std::string& analyticsFolder)
      : options(o), settings(s), assets(a), storage(st), observedAudio(silence),
        audio(observedAudio), urlOpener(recordedUrls), localClock(StartDate()),
        analyticsFile(MakeAnalyticsFile(analyticsFolder, localClock)),
        analytics(analyticsFile.get()) {}

  LaunchOptions options;
  // A reference, also handed to the engine's services, so the caller's settings must outlive the
  // game, as must the storage. The options and asset paths are copies.
  const Settings& settings;
  AssetPaths assets;
  TestingPort port;
  ObservedStorage storage;
  SilentAudioBackend silence;
  ObservedAudioBackend observedAudio;
  Audio audio;
  FixedDeviceInfo device;
  RecordingUrlOpener recordedUrls;
  ObservedUrlOpener urlOpener;
  ScriptedHttpClient http;
  RecordingVibrator vibrator;
  ApproximateTextMeasurer text;
  OpenSslCrypto crypto;
  ManualLocalClock localClock;
  std::unique_ptr<AnalyticsFile> analyticsFile;  // null: events reach only the trace
  ObservedAnalytics analytics;
  AppControl appControl;
  AppInfo appInfo;
  PlatformServices services;
  ManualClock clock;
  // Empty until Start builds it, because its options and services are only ready then. Step and
  // GetEngine use it unchecked.
  std::optional<Engine> engine;
  std::optional<EngineSystems> systems;
  int frame = 0;
};

HeadlessGame::HeadlessGame(const LaunchOptions& options, const Settings& settings,
                           const AssetPaths& assets, Storage& storage,
                           std::string analyticsFolder)
    : _parts(std::make_unique<Parts>(options, settings, assets, storage, analyticsFolder)) {}

// The port lets go while the engine is still there, then the systems go, since they were built on
// the engine, and the engine goes before the services it was given. The resets do nothing if Start
// returned before building either.
HeadlessGame::~HeadlessGame() {
  Parts& p = *_parts;
  p.port.Detach();
  p.systems.reset();
  p.engine.reset();
}

Status HeadlessGame::Start() {
  Parts& p = *_parts;
  // A script that cannot be opened ends Start here, with no engine built, so Step must not be
  // called afterwards.
  if (Status s = p.port.Open(p.options.PortOptions()); !s) return s;
  p.port.Watch(p.storage);
  p.port.Watch(p.observedAudio);
  p.port.Watch(p.urlOpener);
  p.port.Watch(p.analytics);
  LoadArt(p.assets, p.audio);
  p.http.SetOffline(true);
  // The screen and the window get the same size, as if the window filled the display.
  p.device.Facts().screen.width = p.options.windowWidth;
  p.device.Facts().screen.height = p.options.windowHeight;
  p.device.Facts().screen.windowWidth = p.options.windowWidth;
  p.device.Facts().screen.windowHeight = p.options.windowHeight;
  p.appInfo = AppInfo::FromBuild(p.device.Platform());
  // Unlike the window run, this one sets no saveWriter and has no picture decoder.
  p.services = PlatformServices{.storage = &p.storage, .crypto = &p.crypto,
                                .localClock = &p.localClock, .device = &p.device,
                                .urlOpener = &p.urlOpener, .http = &p.http, .pictures = nullptr,
                                .vibrator = &p.vibrator, .appControl = &p.appControl,
                                .audio = &p.audio, .analytics = &p.analytics,
                                .textMeasurer = &p.text,
                                .settings = &p.settings, .appInfo = &p.appInfo,
                                .designerDataFolder = p.assets.Data()};

  EngineOptions engineOptions{.fixedStep = p.options.fixedStep};
  if (p.options.seed) engineOptions.seed = *p.options.seed;
  p.engine.emplace(p.clock, engineOptions);
  p.systems.emplace(*p.engine, &p.text);
  p.systems->events.SetAppControl(&p.appControl);
  p.port.Attach(*p.engine, &p.audio, &p.device);
  // There is no window to announce its size, so a resize event is queued by hand for the engine's
  // first step.
  p.engine->PushInput(InputEvent::App({.kind = AppEventKind::Resize,
                                       .width = p.options.windowWidth,
                                       .height = p.options.windowHeight}));
  const GameController::BuildType build = GameController::CompiledBuildType();
  // The first check asks whether this build could carry diagnostics if they were requested, and
  // warns if not. The scene options below then use the flag as actually given.
  if (p.options.debugOverlays && !CarriesDiagnostics(build, true, true)) {
    LogStream::LogWarning("--debug-overlays: a release build carries no diagnostics; ignored.");
  }
  const SceneOptions scenes{.diagnostics = CarriesDiagnostics(build, true, p.options.debugOverlays)};
  RegisterScenes(*p.engine, p.services, scenes);
  if (p.engine->Scenes().HasScene(kFirstSceneName)) {
    p.engine->Scenes().LoadScene(kFirstSceneName);
  } else {
    LogStream::LogError("The scene \"" + std::string(kFirstSceneName) + "\" is not registered");
  }
  return {};
}

Status HeadlessGame::Step() {
  Parts& p = *_parts;
  // Counted before the step runs, so the first frame is 1 and a step that fails still counts.
  const int frame = ++p.frame;
  p.port.BeforeFrame(frame);
  // Both clocks advance by the same amount before the engine steps, so time depends on the frame
  // number alone. With a step of 0.02, frame 50 runs one second after the start, at 12:00:01 local
  // time.
  p.clock.Advance(p.options.fixedStep);
  p.localClock.AdvanceSeconds(p.options.fixedStep);
  p.engine->Step();
  p.http.Poll();
  p.audio.Update(static_cast<float>(p.options.fixedStep));
  return p.port.AfterFrame(frame);
}

int HeadlessGame::Frame() const { return _parts->frame; }

bool HeadlessGame::QuitRequested() const {
  const Parts& p = *_parts;
  // A quit can come from the app control or as an input event. The engine is tested first because
  // this may be asked before Start has built it.
  return p.appControl.QuitRequested() || (p.engine && p.engine->GetInput().QuitRequested());
}

Status HeadlessGame::Finish() { return _parts->port.Finish(_parts->frame); }

std::string HeadlessGame::Summary(double wallMs) const {
  return _parts->port.Summary(_parts->frame, wallMs);
}

Engine& HeadlessGame::GetEngine() { return *_parts->engine; }

// Needs a successful Start, as the systems that hold the draw list do not exist before it.
const DrawList& HeadlessGame::Drawn() const { return _parts->systems->drawList.List(); }

TestingPort& HeadlessGame::Port() { return _parts->port; }

}  // namespace hs
