#pragma once
// Shared fixture of the engine tests: a headless loop, a recording component and a log catcher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/headless_runner.hpp"

namespace hs::test {

// Appends "<name>.<Callback>" to a shared journal for every lifecycle call.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name)
      : _journal(journal), _name(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  std::function<void()> onUpdate;

 private:
  void Note(const char* what) { _journal.push_back(_name + "." + what); }
  std::vector<std::string>& _journal;
  std::string _name;
};

// Collects every log message while alive.
class LogCatcher {
 public:
  struct Line {
    std::string text;
    std::string stack;
    LogKind kind;
  };
  LogCatcher() {
    _id = LogStream::Shared().Subscribe([this](const LogMessage& m) {
      lines.push_back({std::string(m.text), std::string(m.stack), m.kind});
    });
  }
  ~LogCatcher() { LogStream::Shared().Unsubscribe(_id); }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  std::vector<Line> lines;

 private:
  LogStream::SubscriptionId _id = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  // Declared before the runner: the engine's tear-down still writes to them.
  std::vector<std::string> journal;
  LogCatcher log;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();

  Recorder& AddRecorder(SceneObject& object, std::string name) {
    return object.AddComponent<Recorder>(journal, std::move(name));
  }
  // The journal since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
};

using Lines = std::vector<std::string>;

}  // namespace hs::test
