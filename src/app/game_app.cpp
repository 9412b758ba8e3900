#include "app/game_app.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "host/app_control.hpp"
#include "host/app_info.hpp"
#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/log_stream.hpp"
#include "host/pixel_art.hpp"
#include "host/platform_services.hpp"
#include "host/sound_synth.hpp"
#include "host/sprite.hpp"
#include "platform/headless/approximate_text_measurer.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "platform/headless/manual_clock.hpp"
#include "platform/headless/recording_url_opener.hpp"
#include "platform/headless/recording_vibrator.hpp"
#include "platform/headless/scripted_http_client.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/posix/curl_http_client.hpp"
#include "platform/posix/data_folder.hpp"
#include "platform/posix/launcher_url_opener.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_device_info.hpp"
#include "platform/posix/posix_storage.hpp"
#include "platform/posix/system_local_clock.hpp"
#include "platform/sdl/openal_audio_backend.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/sdl/sdl_host_facts.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/sdl/sdl_picture_decoder.hpp"
#include "platform/sdl/sdl_vibrator.hpp"
#include "scenes/engine_systems.hpp"
#include "scenes/scene_registry.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

void Fail(const std::string& message) { std::fprintf(stderr, "harbour-siege: %s\n", message.c_str()); }

Result<std::string> ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot read " + path};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Error{"cannot read " + path};
  return text.str();
}

// Shipped defaults, then the --settings file, then each --set. A broken shipped file is logged
// and the game goes on with built-in defaults; a broken file or assignment named on the command
// line stops the start, since the player asked for it.
Result<Settings> LoadSettings(const LaunchOptions& options, const AssetPaths& assets) {
  Settings settings;
  const std::string shipped = assets.Data() + "/settings.json";
  Result<std::string> defaults = ReadTextFile(shipped);
  if (!defaults) {
    LogStream::LogWarning("No shipped settings (" + defaults.Message() + "); using built-in defaults");
  } else if (Status s = settings.MergeJsonText(defaults.Value(), shipped); !s) {
    LogStream::LogError("Shipped settings are broken: " + s.Message());
  }
  if (!options.settingsFile.empty()) {
    Result<std::string> user = ReadTextFile(options.settingsFile);
    if (!user) return user.GetError();
    if (Status s = settings.MergeJsonText(user.Value(), options.settingsFile); !s) {
      return Error{s.Message()};
    }
  }
  for (const std::string& assignment : options.assignments) {
    if (Status s = settings.MergeAssignment(assignment); !s) return Error{s.Message()};
  }
  return settings;
}

void LoadArt(const AssetPaths& assets, Audio& audio) {
  PixelArtFolder art = PixelArt::LoadFolder(assets.Sprites(), SpriteLibrary::Shared());
  for (const std::string& e : art.errors) LogStream::LogError("Sprites: " + e);
  if (art.spriteCount == 0) LogStream::LogError("No sprites found in " + assets.Sprites());
  SynthFolder sounds = SoundSynth::LoadFolder(assets.Audio());
  for (const std::string& e : sounds.errors) LogStream::LogError("Sounds: " + e);
  for (const AudioClip& clip : sounds.clips) audio.AddClip(clip);
}

// The services every mode shares; the mode-specific ones are filled in by the loops.
struct CommonServices {
  std::unique_ptr<PosixStorage> storage;
  OpenSslCrypto crypto;
  SystemLocalClock localClock;
  AppControl appControl;
  Settings settings;
  AppInfo appInfo;
};

std::string SummaryLine(int frames, double wallMs) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "{\"frames\":%d,\"wall_ms\":%.1f}", frames, wallMs);
  return buffer;
}

void OpenFirstScene(Engine& engine, const PlatformServices& services) {
  RegisterScenes(engine, services);
  if (engine.Scenes().HasScene(kFirstSceneName)) {
    engine.Scenes().LoadScene(kFirstSceneName);
  } else {
    LogStream::LogError("The scene \"" + std::string(kFirstSceneName) + "\" is not registered");
  }
}

int RunHeadless(const LaunchOptions& options, CommonServices& common, const AssetPaths& assets) {
  SilentAudioBackend silence;
  Audio audio(silence);
  LoadArt(assets, audio);
  FixedDeviceInfo device;
  RecordingUrlOpener urlOpener;
  ScriptedHttpClient http;
  http.SetOffline(true);
  RecordingVibrator vibrator;
  ApproximateTextMeasurer text;
  common.appInfo = AppInfo::FromBuild(device.Platform());
  PlatformServices services{.storage = common.storage.get(), .crypto = &common.crypto,
                            .localClock = &common.localClock, .device = &device,
                            .urlOpener = &urlOpener, .http = &http, .pictures = nullptr,
                            .vibrator = &vibrator, .appControl = &common.appControl,
                            .audio = &audio, .textMeasurer = &text,
                            .settings = &common.settings, .appInfo = &common.appInfo};

  ManualClock clock;
  EngineOptions engineOptions{.fixedStep = options.fixedStep};
  if (options.seed) engineOptions.seed = *options.seed;
  Engine engine(clock, engineOptions);
  EngineSystems systems(engine);
  OpenFirstScene(engine, services);

  const auto start = std::chrono::steady_clock::now();
  int frame = 0;
  for (; frame < options.frames && !common.appControl.QuitRequested(); ++frame) {
    clock.Advance(options.fixedStep);
    engine.Step();
    http.Poll();
    audio.Update(static_cast<float>(options.fixedStep));
  }
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s\n", SummaryLine(frame, wallMs).c_str());
  std::fflush(stdout);
  return 0;
}

int RunWindow(const LaunchOptions& options, CommonServices& common, const AssetPaths& assets) {
  SdlHost host;
  SdlHostOptions hostOptions{.width = options.windowWidth, .height = options.windowHeight,
                             .fullscreen = options.fullscreen,
                             .software = options.software || !options.screenshot.empty(),
                             .fontDir = assets.fonts};
  if (!host.Init(hostOptions)) {
    Fail("cannot open the window: " + host.Error());
    return 1;
  }
  if (!host.Error().empty()) LogStream::LogWarning(host.Error());

  std::string audioError;
  std::unique_ptr<OpenAlAudioBackend> openAl = OpenAlAudioBackend::Open(&audioError);
  SilentAudioBackend silence;
  if (!openAl) LogStream::LogWarning("No sound device, playing silently: " + audioError);
  Audio audio(openAl ? static_cast<IAudioBackend&>(*openAl) : silence);
  LoadArt(assets, audio);

  PosixDeviceInfo device(*common.storage);
  device.SetScreen(HostScreenInfo(host));
  device.SetGraphics(HostGraphicsInfo(host));
  LauncherUrlOpener urlOpener;
  CurlHttpClient http;
  SdlPictureDecoder pictures;
  SdlVibrator vibrator;
  common.appInfo = AppInfo::FromBuild(device.Platform());
  PlatformServices services{.storage = common.storage.get(), .crypto = &common.crypto,
                            .localClock = &common.localClock, .device = &device,
                            .urlOpener = &urlOpener, .http = &http, .pictures = &pictures,
                            .vibrator = &vibrator, .appControl = &common.appControl,
                            .audio = &audio, .textMeasurer = &host.TextMeasurer(),
                            .settings = &common.settings, .appInfo = &common.appInfo};

  SdlClock clock;
  EngineOptions engineOptions{};
  if (options.seed) engineOptions.seed = *options.seed;
  Engine engine(clock, engineOptions);
  EngineSystems systems(engine);
  OpenFirstScene(engine, services);

  std::vector<InputEvent> events;
  double lastSeconds = host.NowSeconds();
  for (int frame = 1;; ++frame) {
    events.clear();
    host.PollEvents(events);
    bool quit = false;
    for (const InputEvent& e : events) {
      if (e.kind == InputEventKind::App && e.app.kind == AppEventKind::Quit) quit = true;
      if (e.kind != InputEventKind::App) continue;
      if (e.app.kind == AppEventKind::Resize) device.SetScreen(HostScreenInfo(host));
      if (e.app.kind == AppEventKind::Pause) audio.SetPaused(true);
      if (e.app.kind == AppEventKind::Resume) audio.SetPaused(false);
    }
    if (quit || common.appControl.QuitRequested()) break;
    engine.PushInput(events);
    engine.Step();
    http.Poll();
    const double now = host.NowSeconds();
    audio.Update(static_cast<float>(now - lastSeconds));
    lastSeconds = now;
    host.ApplyAppControl(common.appControl);
    host.Render(systems.drawList.List());
    if (!options.screenshot.empty() && frame >= options.frames) {
      const bool saved = host.Screenshot(options.screenshot);
      if (!saved) Fail("cannot save the screenshot " + options.screenshot + ": " + host.Error());
      return saved ? 0 : 1;
    }
    host.Present();
    if (options.frames > 0 && frame >= options.frames) break;
    host.WaitForNextFrame();
  }
  return 0;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
  const AssetPaths assets = FindAssetPaths(options.assetsDir, "/proc/self/exe");
  CommonServices common;
  Result<Settings> settings = LoadSettings(options, assets);
  if (!settings) {
    Fail(settings.Message());
    return 2;
  }
  common.settings = std::move(settings).Value();
  if (options.printSettings) {
    std::printf("%s\n", common.settings.ToText().c_str());
    return 0;
  }
  Result<std::string> folder = ResolveDataFolder(DataFolderSources::FromEnvironment(options.dataDir));
  if (!folder) {
    Fail(folder.Message());
    return 1;
  }
  common.storage = std::make_unique<PosixStorage>(folder.Value());
  const int code = options.headless ? RunHeadless(options, common, assets)
                                    : RunWindow(options, common, assets);
  for (const std::string& problem : common.settings.Problems()) LogStream::LogWarning(problem);
  return code;
}

}  // namespace hs
