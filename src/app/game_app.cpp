/*
 * Carries a run from its options to an exit code. RunGame settles settings, assets and the data
 * folder lock, then gives the shared CommonServices to one of two loops. RunHeadless steps a
 * HeadlessGame as fast as it can, while RunWindow builds the window, sound and other services
 * itself and paces each frame by the display host. In both, the testing port surrounds every
 * engine step and is finished at the end, so that a failure there reaches the exit code.
 */
#include "app/game_app.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "app/game_assets.hpp"
#include "app/headless_game.hpp"
#include "app/settings_loader.hpp"
#include "app/settings_schema.hpp"
#include "host/audio/audio.hpp"
#include "host/audio/sound_synth.hpp"
#include "host/core/engine.hpp"
#include "host/core/manual_clock.hpp"
#include "host/render/pixel_art.hpp"
#include "host/services/app_control.hpp"
#include "host/services/app_info.hpp"
#include "host/services/background_writer.hpp"
#include "host/services/log_stream.hpp"
#include "host/services/platform_services.hpp"
#include "host/services/sprite.hpp"
#include "platform/headless/approximate_text_measurer.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "platform/headless/recording_url_opener.hpp"
#include "platform/headless/recording_vibrator.hpp"
#include "platform/headless/scripted_http_client.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/posix/analytics_file.hpp"
#include "platform/posix/curl_http_client.hpp"
#include "platform/posix/data_folder.hpp"
#include "platform/posix/data_folder_lock.hpp"
#include "platform/posix/launcher_url_opener.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_device_info.hpp"
#include "platform/posix/posix_storage.hpp"
#include "platform/posix/system_local_clock.hpp"
#include "platform/sdl/openal_audio_backend.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/sdl/sdl_host_facts.hpp"
#include "platform/sdl/sdl_message_box.hpp"
#include "platform/sdl/sdl_picture_decoder.hpp"
#include "platform/sdl/sdl_vibrator.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "scenes/debug_object.hpp"
#include "scenes/engine_systems.hpp"
#include "scenes/scene_registry.hpp"
#include "testing/observed_analytics.hpp"
#include "testing/observed_audio_backend.hpp"
#include "testing/observed_storage.hpp"
#include "testing/observed_url_opener.hpp"
#include "testing/testing_port.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

void Fail(const std::string& message) {
  std::fprintf(stderr, "harbour-siege: %s\n", message.c_str());
}

// The services every mode shares; the mode-specific ones are filled in by the loops.
struct CommonServices {
  // Null until RunGame has tried the folder lock, because the result decides whether leftover
  // temporary files may be removed.
  std::unique_ptr<PosixStorage> storage;
  OpenSslCrypto crypto;
  SystemLocalClock localClock;
  AppControl appControl;
  Settings settings;
  AppInfo appInfo;
};

// The window run passes false for both diagnostic flags. An unregistered first scene is logged
// rather than fatal, so the loop still runs, with no scene loaded here.
void OpenFirstScene(Engine& engine, const PlatformServices& services) {
  const SceneOptions scenes{
      .diagnostics = CarriesDiagnostics(GameController::CompiledBuildType(), false, false)};
  RegisterScenes(engine, services, scenes);
  if (engine.Scenes().HasScene(kFirstSceneName)) {
    engine.Scenes().LoadScene(kFirstSceneName);
  } else {
    LogStream::LogError("The scene \"" + std::string(kFirstSceneName) + "\" is not registered");
  }
}

// Exit codes: 0 done, 1 the trace could not be written, 2 a bad script.
int RunHeadless(const LaunchOptions& options, CommonServices& common, const AssetPaths& assets) {
  HeadlessGame game(options, common.settings, assets, *common.storage,
                    common.storage->DataFolder());
  if (Status s = game.Start(); !s) {
    Fail(s.Message());
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  // Frame() counts steps taken, so 300 frames means exactly 300 steps, and 0 means none at all,
  // unlike the window loop, where 0 sets no limit. A quit request is honoured between steps.
  while (game.Frame() < options.frames && !game.QuitRequested()) {
    if (Status s = game.Step(); !s) {
      (void)game.Finish();
      // Finish still closes the port's work, but its own result is dropped so that the message
      // shown is the one from the failed step.
      Fail(s.Message());
      return 2;
    }
  }
  // Start and Finish lie outside the measured span, so loading art and ending the trace do not
  // count towards the reported time.
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const Status traced = game.Finish();
  std::printf("%s\n", game.Summary(wallMs).c_str());
  // The summary is flushed before Fail can write to stderr, which keeps the two in order when both
  // streams go to the same place.
  std::fflush(stdout);
  if (!traced) {
    Fail(traced.Message());
    return 1;
  }
  return 0;
}

// With --script the window runs on the fixed step too, so a scripted moment (a screenshot of
// it, say) falls on the same frame as in a headless run.
int RunWindow(const LaunchOptions& options, CommonServices& common, const AssetPaths& assets) {
  // Locals here are destroyed in reverse order, so the port, declared first, outlives the observed
  // services it watches.
  TestingPort port;
  if (Status s = port.Open(options.PortOptions()); !s) {
    Fail(s.Message());
    return 2;
  }
  SdlHost host;
  SdlHostOptions hostOptions{.width = options.windowWidth,
                             .height = options.windowHeight,
                             .fullscreen = options.fullscreen,
                             .software = options.software || !options.screenshot.empty(),
                             .fontDir = assets.fonts};
  if (!host.Init(hostOptions)) {
    Fail("cannot open the window: " + host.Error());
    return 1;
  }
  // Init can succeed and still leave a message behind, which is worth a warning but does not stop
  // the game.
  if (!host.Error().empty()) LogStream::LogWarning(host.Error());

  std::string audioError;
  std::unique_ptr<OpenAlAudioBackend> openAl = OpenAlAudioBackend::Open(&audioError);
  SilentAudioBackend silence;
  if (!openAl) LogStream::LogWarning("No sound device, playing silently: " + audioError);
  // The cast gives both branches the same base type, so the reference binds to the chosen backend
  // itself. Both candidates are declared earlier and therefore outlive the wrapper.
  ObservedAudioBackend observedAudio(openAl ? static_cast<IAudioBackend&>(*openAl) : silence);
  port.Watch(observedAudio);
  Audio audio(observedAudio);
  LoadArt(assets, audio);

  PosixDeviceInfo device(*common.storage);
  device.SetScreen(HostScreenInfo(host));
  device.SetGraphics(HostGraphicsInfo(host));
  LauncherUrlOpener launcher;
  ObservedUrlOpener urlOpener(launcher);
  port.Watch(urlOpener);
  ObservedStorage storage(*common.storage);
  port.Watch(storage);
  CurlHttpClient http;
  SdlPictureDecoder pictures;
  SdlVibrator vibrator;
  // Has to be filled in before the analytics file is made, since that takes its build version from
  // here.
  common.appInfo = AppInfo::FromBuild(device.Platform());
  AnalyticsFile analyticsFile(common.storage->DataFolder(), common.localClock,
                              {.build = common.appInfo.version});
  ObservedAnalytics analytics(&analyticsFile);
  port.Watch(analytics);
  // Saves go to a writer thread, so a slow disk never holds a frame; a run with the testing
  // port keeps them on the frame thread, where its save events stay in frame order. Declared
  // before the engine: the save controller flushes it when the engine takes it down.
  std::optional<BackgroundWriter> saveWriter;
  if (options.trace.empty() && options.script.empty()) {
    saveWriter.emplace(*common.storage, std::string(SaveGameController::kFileName),
                       std::string(SaveGameController::kPreviousFileName));
  }
  PlatformServices services{.storage = &storage,
                            .saveWriter = saveWriter ? &*saveWriter : nullptr,
                            .crypto = &common.crypto,
                            .localClock = &common.localClock,
                            .device = &device,
                            .urlOpener = &urlOpener,
                            .http = &http,
                            .pictures = &pictures,
                            .vibrator = &vibrator,
                            .appControl = &common.appControl,
                            .audio = &audio,
                            .analytics = &analytics,
                            .textMeasurer = &host.TextMeasurer(),
                            .settings = &common.settings,
                            .appInfo = &common.appInfo,
                            .designerDataFolder = assets.Data()};

  SdlClock clock;
  EngineOptions engineOptions{};
  // Without a script the step keeps the engine's default; the --seed value applies either way.
  if (!options.script.empty()) engineOptions.fixedStep = options.fixedStep;
  if (options.seed) engineOptions.seed = *options.seed;
  // Built after the services it will use, so it is destroyed before them on each return below.
  Engine engine(clock, engineOptions);
  EngineSystems systems(engine, &host.TextMeasurer());
  systems.events.SetAppControl(&common.appControl);
  port.Attach(engine, &audio, &device);
  // Declared after the engine and its systems, so its destructor runs ahead of theirs on the early
  // returns as well as at the normal end.
  struct DetachFirst {  // the port lets go of the engine before the engine goes
    TestingPort& port;
    ~DetachFirst() { port.Detach(); }
  } detachFirst{port};
  OpenFirstScene(engine, services);

  std::vector<InputEvent> events;
  double lastSeconds = host.NowSeconds();
  int lastFrame = 0;
  for (int frame = 1;; ++frame) {
    events.clear();
    host.PollEvents(events);
    bool quit = false;
    for (const InputEvent& e : events) {
      // A close request is only noted here; acting on it now would skip this frame's step.
      if (e.kind == InputEventKind::App && e.app.kind == AppEventKind::Quit) quit = true;
      if (e.kind != InputEventKind::App) continue;
      if (e.app.kind == AppEventKind::Resize) device.SetScreen(HostScreenInfo(host));
      if (e.app.kind == AppEventKind::Pause) audio.SetPaused(true);
      if (e.app.kind == AppEventKind::Resume) audio.SetPaused(false);
    }
    // The window's events are queued before the port has its turn, so anything the port pushes for
    // this frame comes after them.
    engine.PushInput(events);
    port.BeforeFrame(frame);
    // The frame a close request arrives in still runs, so the game saves before the loop ends.
    engine.Step();
    if (Status s = port.AfterFrame(frame); !s) {
      (void)port.Finish(frame);
      Fail(s.Message());
      return 2;
    }
    // Recorded before the break below, so that Finish gets the number of the last frame stepped
    // even when that frame is never drawn.
    lastFrame = frame;
    if (quit || common.appControl.QuitRequested()) break;
    http.Poll();
    const double now = host.NowSeconds();
    // Sound follows the host's real time even when a script fixes the engine's step. The interval
    // runs from the previous update, so it includes the wait between frames.
    audio.Update(static_cast<float>(now - lastSeconds));
    lastSeconds = now;
    host.ApplyAppControl(common.appControl);
    host.Render(systems.drawList.List());
    // The picture is read after Render and before Present, so it shows the frame just drawn. With
    // 120 frames requested it is frame 120; with 0 the test already holds on frame 1. The run ends
    // here, and its exit code tells only whether the picture was saved.
    if (!options.screenshot.empty() && frame >= options.frames) {
      (void)port.Finish(frame);
      const bool saved = host.Screenshot(options.screenshot);
      if (!saved) Fail("cannot save the screenshot " + options.screenshot + ": " + host.Error());
      return saved ? 0 : 1;
    }
    host.Present();
    // Zero frames means no limit, leaving the loop to end on a quit request.
    if (options.frames > 0 && frame >= options.frames) break;
    host.WaitForNextFrame();
  }
  if (Status s = port.Finish(lastFrame); !s) {
    Fail(s.Message());
    return 1;
  }
  return 0;
}

}  // namespace

// The order of the steps matters: the two printing options return before the data folder is
// resolved or locked, so they work while another instance is running. Bad input returns 2 before
// any service is opened.
int RunGame(const LaunchOptions& options) {
  if (options.listSettings) {
    std::fputs(SettingsReference().c_str(), stdout);
    return 0;
  }
  const AssetPaths assets = FindAssetPaths(options.assetsDir, "/proc/self/exe");
  std::error_code noFolder;
  // Only a folder named by the user is checked. The overload with an error code returns false on a
  // failed lookup instead of throwing, so an unreadable path gets the same message.
  if (!options.assetsDir.empty() && !std::filesystem::is_directory(assets.Data(), noFolder)) {
    Fail("--assets " + options.assetsDir + ": not an assets folder (it has no data folder)");
    return 2;
  }
  CommonServices common;
  Result<Settings> settings = LoadSettings(options, assets);
  if (!settings) {
    Fail(settings.Message());
    return 2;
  }
  // Moved out of the result, so from here on common.settings is the copy to use; both loops hand
  // out its address, and it stays in place until RunGame returns.
  common.settings = std::move(settings).Value();
  if (options.printSettings) {
    std::printf("%s\n", common.settings.ToText().c_str());
    return 0;
  }
  Result<std::string> folder =
      ResolveDataFolder(DataFolderSources::FromEnvironment(options.dataDir));
  if (!folder) {
    Fail(folder.Message());
    return 1;
  }
  // One game per data folder: a second one would delete the first one's temporary file mid-save.
  Result<DataFolderLock> lock = DataFolderLock::Acquire(folder.Value());
  if (!lock && lock.Code() == EWOULDBLOCK) {
    Fail(lock.Message());
    // A headless caller needs a failing code and must not be stopped by a dialog; a player gets a
    // message box and a normal exit.
    if (options.headless) return 1;
    (void)ShowSdlMessageBox("Harbour Siege", "Harbour Siege is already running.");
    return 0;
  }
  if (!lock) {
    // A folder that cannot be locked (some network file systems): play, but leave every
    // temporary file alone, since another instance may be writing it.
    LogStream::LogWarning("Playing without a lock on the data folder: " + lock.Message());
  }
  common.storage = std::make_unique<PosixStorage>(folder.Value(), FileSystemCalls::Real(),
                                                  /*removeLeftovers=*/lock.IsOk());
  const int code =
      options.headless ? RunHeadless(options, common, assets) : RunWindow(options, common, assets);
  // Read once the loop has returned, so problems noted during the run are included. The loop's
  // testing port is gone by then, so these warnings do not reach its trace.
  for (const std::string& problem : common.settings.Problems()) LogStream::LogWarning(problem);
  return code;
}

}  // namespace hs
