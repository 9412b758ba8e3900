#pragma once
// Launches of the game's save controller over one storage: each Launch is a fresh engine with a
// fresh controller, as a new process start would be.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/services/log_stream.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/save_game_controller.hpp"

namespace hs::test {

inline constexpr const char* kVersion = "1.4.0";

class SaveLaunch {
 public:
  SaveLaunch(Storage& storage, const Crypto& crypto, const std::string& version = kVersion,
             BackgroundWriter* writer = nullptr) {
    _controller = &_runner.GetEngine()
                       .CreateObject("SaveGameController")
                       .AddComponent<SaveGameController>(storage, crypto, version, writer);
  }
  SaveGameController& Controller() { return *_controller; }
  SaveGameData& Data() { return _controller->SaveGameData(); }
  Engine& GetEngine() { return _runner.GetEngine(); }
  // Lets `seconds` of real time pass, in fixed-step frames as a headless run does.
  void Advance(double seconds) {
    _runner.RunFrames(static_cast<int>(std::ceil(seconds / HeadlessRunner::kDefaultStep)));
  }

 private:
  HeadlessRunner _runner;
  SaveGameController* _controller = nullptr;
};

// Counts log messages of each kind while alive.
class SaveLog {
 public:
  SaveLog() {
    _id = LogStream::Shared().Subscribe([this](const LogMessage& m) {
      (m.kind == LogKind::Log       ? logs
       : m.kind == LogKind::Warning ? warnings
                                    : errors)
          .emplace_back(m.text);
    });
  }
  ~SaveLog() { LogStream::Shared().Unsubscribe(_id); }
  SaveLog(const SaveLog&) = delete;
  SaveLog& operator=(const SaveLog&) = delete;

  bool AnyContains(const std::vector<std::string>& lines, const std::string& part) const {
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> logs, warnings, errors;

 private:
  LogStream::SubscriptionId _id = 0;
};

class SaveTest : public ::testing::Test {
 protected:
  SaveLog log;
  MemoryStorage storage;
  OpenSslCrypto crypto;
  std::unique_ptr<SaveLaunch> launch;

  SaveLaunch& Launch(const std::string& version = kVersion) {
    launch.reset();  // the old controller goes first, as at a process end
    launch = std::make_unique<SaveLaunch>(storage, crypto, version);
    return *launch;
  }
  std::string MainFile() const {
    return storage.File(std::string(SaveGameController::kFileName)).value_or("<missing>");
  }
  std::string PreviousFile() const {
    return storage.File(std::string(SaveGameController::kPreviousFileName)).value_or("<missing>");
  }
};

}  // namespace hs::test
