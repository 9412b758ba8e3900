#pragma once
// The testing port of one game process: the script, the trace, the autoplayer and the figures
// of the headless summary, wired to the running game (README "Testing port").
//
// Order of use, by either loop:
//   Open(options)          before anything is built: reads and checks the script (a bad one
//                          is reported before the game starts), opens the trace, starts
//                          hearing the log stream (events before frame 1 carry frame 0)
//   Watch(...)             the observed services whose events go into the trace
//   Attach(engine, ...)    once the engine and its systems exist
//   per frame n:  BeforeFrame(n); <engine Step>; AfterFrame(n)  (a failure ends the run, exit 2)
//   Finish(n)              the last frame line, then the trace is closed
//   Detach()               before the engine is destroyed (the summary still reads the game
//                          until then)
//
// While it hears the log stream, warnings, errors and exceptions are still echoed to stderr,
// as they are when nothing listens.

#include <cstdint>
#include <memory>
#include <string>

#include "testing/game_probe.hpp"
#include "testing/testing_port_options.hpp"
#include "testing/trace_writer.hpp"
#include "host/services/log_stream.hpp"
#include "util/result.hpp"

namespace hs {

class Audio;
class DeviceInfo;
class Engine;
class ObservedAnalytics;
class ObservedAudioBackend;
class ObservedStorage;
class ObservedUrlOpener;
class ScriptPlayer;
class TestScript;
class Autoplayer;

class TestingPort {
 public:
  TestingPort();
  ~TestingPort();
  TestingPort(const TestingPort&) = delete;
  TestingPort& operator=(const TestingPort&) = delete;

  Status Open(const TestingPortOptions& options);
  void Watch(ObservedStorage& storage);
  void Watch(ObservedAudioBackend& audio);
  void Watch(ObservedUrlOpener& urls);
  void Watch(ObservedAnalytics& analytics);
  // `audio` and `device` may be null (script pauses and network switches then only reach input).
  void Attach(Engine& engine, Audio* audio, DeviceInfo* device);

  void BeforeFrame(int frame);
  // The script's failure, if this frame brought one.
  Status AfterFrame(int frame);
  Status Finish(int lastFrame);
  // Lets go of the engine (the script's stage, the bot); call before the engine goes.
  void Detach();

  // The one-line summary: frames, state, ui, score, high_score, coins, runs, game_overs,
  // saves, wall_ms (fields whose source is not in the scene are left out).
  std::string Summary(int frames, double wallMs) const;

  // Save-record writes that succeeded.
  int Saves() const { return _saves; }
  int ErrorLines() const { return _errorLines; }
  const GameProbe* Probe() const { return _probe.get(); }

 private:
  void OnLog(const LogMessage& message);

  std::unique_ptr<TestScript> _script;  // until Attach hands it to the player
  std::unique_ptr<ScriptPlayer> _player;
  std::unique_ptr<GameProbe> _probe;
  std::unique_ptr<Autoplayer> _bot;
  TraceWriter _trace;
  Engine* _engine = nullptr;
  LogStream::SubscriptionId _logSubscription = 0;
  int _saves = 0;
  int _errorLines = 0;  // errors and exceptions logged
  bool _useBot = false;
};

}  // namespace hs
