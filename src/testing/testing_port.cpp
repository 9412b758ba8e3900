/*
 * Joins a scripted or bot-played run to the trace and the run's counters. Open subscribes to the
 * log stream and the Watch overloads install observers, so logs, saves, sounds, link openings and
 * analytics arrive through callbacks, while game state is read through a probe as each frame ends.
 * Attach creates the probe and the objects that play; before it and after Detach, the frame calls
 * touch no engine. The callbacks capture this object, so it has to outlive their use.
 */
#include "testing/testing_port.hpp"

#include <cmath>
#include <cstdio>

#include "testing/autoplayer.hpp"
#include "testing/json_line.hpp"
#include "testing/observed_analytics.hpp"
#include "testing/observed_audio_backend.hpp"
#include "testing/observed_storage.hpp"
#include "testing/observed_url_opener.hpp"
#include "testing/script_player.hpp"
#include "testing/test_script.hpp"
#include "util/text_file.hpp"
#include "progression/save_game_controller.hpp"

namespace hs {

namespace {

// The log stream's own form for stderr, used when nothing listens.
const char* KindLabel(LogKind kind) {
  switch (kind) {
    case LogKind::Warning: return "Warning";
    case LogKind::Error: return "Error";
    case LogKind::Exception: return "Exception";
    case LogKind::Log: break;
  }
  return "Log";
}

}  // namespace

TestingPort::TestingPort() = default;

// Defined here because the unique_ptr members need the complete types the header only declares. An
// id of 0 means Open never got as far as subscribing.
TestingPort::~TestingPort() {
  if (_logSubscription != 0) LogStream::Shared().Unsubscribe(_logSubscription);
}

Status TestingPort::Open(const TestingPortOptions& options) {
  // The script is checked before the trace is opened, so a bad script leaves an existing trace
  // file untouched.
  if (!options.script.empty()) {
    Result<std::string> text = ReadTextFile(options.script);
    if (!text) return Error{"script: " + text.Message()};
    Result<TestScript> script = TestScript::Parse(text.Value());
    if (!script) return Error{"script " + options.script + ": " + script.Message()};
    _script = std::make_unique<TestScript>(std::move(script).Value());
  }
  if (!options.trace.empty()) {
    if (Status s = _trace.Open(options.trace, options.traceEvery); !s) return s;
  }
  _useBot = options.bot;
  _logSubscription =
      LogStream::Shared().Subscribe([this](const LogMessage& message) { OnLog(message); });
  return {};
}

void TestingPort::OnLog(const LogMessage& message) {
  if (message.kind == LogKind::Error || message.kind == LogKind::Exception) ++_errorLines;
  if (message.kind != LogKind::Log) {
    // The texts are printed by explicit length, so they need no terminating zero. A stack is
    // joined on, as in "[Error] text at stack".
    std::fprintf(stderr, "[%s] %.*s%s%.*s\n", KindLabel(message.kind),
                 static_cast<int>(message.text.size()), message.text.data(),
                 message.stack.empty() ? "" : " at ", static_cast<int>(message.stack.size()),
                 message.stack.data());
  }
  _trace.Log(message);
}

void TestingPort::Watch(ObservedStorage& storage) {
  _trace.SetDataFolder(storage.DataFolder());
  storage.SetReplaceObserver([this](std::string_view name, std::size_t bytes, const Status& s) {
    // Each replace is traced, but only a successful write of the save record counts.
    if (name == SaveGameController::kFileName && s) ++_saves;
    _trace.Save(name, bytes, s.IsOk());
  });
}

void TestingPort::Watch(ObservedAudioBackend& audio) {
  audio.SetStartObserver([this](std::string_view clip, bool started) { _trace.Sound(clip, started); });
}

void TestingPort::Watch(ObservedUrlOpener& urls) {
  urls.SetOpenObserver(
      [this](std::string_view url, const Status& s) { _trace.Url(url, s.IsOk()); });
}

void TestingPort::Watch(ObservedAnalytics& analytics) {
  analytics.SetEventObserver([this](std::string_view name) { _trace.Analytics(name); });
}

// TODO(wire): "ad" events (TraceWriter::Ad) from the ad controller once it exists, through an
// observer like the ones above.

void TestingPort::Attach(Engine& engine, Audio* audio, DeviceInfo* device) {
  _engine = &engine;
  // The probe has to exist before the bot, which is given a reference to it.
  _probe = std::make_unique<GameProbe>(engine);
  if (_script) {
    _player = std::make_unique<ScriptPlayer>(engine, std::move(*_script), audio, device);
    _script.reset();
  }
  if (_useBot) _bot = std::make_unique<Autoplayer>(engine, *_probe);
}

void TestingPort::BeforeFrame(int frame) {
  // The frame number is set first, so events set off by the scripted actions already carry it.
  _trace.BeginFrame(frame);
  if (_player) _player->BeforeFrame(frame);
}

Status TestingPort::AfterFrame(int frame) {
  (void)frame;
  // The frame is traced before the script's failure is returned, so a failing run still shows the
  // frame it failed on.
  if (_engine != nullptr) _trace.EndFrame(*_engine, *_probe);
  if (_player) return _player->Failure();
  return {};
}

Status TestingPort::Finish(int lastFrame) {
  if (_engine != nullptr && _trace.IsOpen()) {
    _trace.BeginFrame(lastFrame);
    _trace.EndFrame(*_engine, *_probe, true);
  }
  return _trace.Close();
}

void TestingPort::Detach() {
  // The bot goes before the probe it refers to.
  _bot.reset();
  _player.reset();
  _probe.reset();
  _engine = nullptr;
}

std::string TestingPort::Summary(int frames, double wallMs) const {
  std::string out;
  JsonLine line(out);
  line.Begin().Key("frames").Int(frames);
  if (_probe) {
    if (std::string_view state = _probe->State(); !state.empty()) line.Key("state").String(state);
    if (std::string_view screen = _probe->Screen(); !screen.empty()) line.Key("ui").String(screen);
    if (auto record = _probe->Progress()) {
      line.Key("score").Int(record->score).Key("high_score").Int(record->highScore);
      line.Key("coins").Int(record->coins);
    }
    if (auto counters = _probe->RunCounters()) {
      line.Key("runs").Int(counters->runs).Key("game_overs").Int(counters->gameOvers);
    }
  }
  line.Key("saves").Int(_saves);
  line.Key("errors").Int(_errorLines);
  // Rounds to one decimal: 1234.56 becomes 12346 tenths, then 1234.6.
  line.Key("wall_ms").Double(std::round(wallMs * 10.0) / 10.0);
  line.End();
  out.pop_back();  // the caller ends the line
  return out;
}

}  // namespace hs
