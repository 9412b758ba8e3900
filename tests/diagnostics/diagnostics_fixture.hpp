#pragma once
// Shared set-up of the diagnostics tests: an engine with a "Debug" object, a data folder in
// memory, a local clock that stands still, and every log message caught.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagnostics/debug.hpp"
#include "diagnostics/debug_controller.hpp"
#include "diagnostics/debug_file.hpp"
#include "diagnostics/debug_fps.hpp"
#include "diagnostics/debug_screen.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/canvas.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "platform/headless/manual_local_clock.hpp"
#include "platform/headless/memory_storage.hpp"

namespace hs::test {

// A data folder in memory that calls `onWrite` before every append or replace (as a storage that
// logs what it does might).
class HookedStorage final : public Storage {
 public:
  const std::string& DataFolder() const override { return inner.DataFolder(); }
  bool Exists(std::string_view name) const override { return inner.Exists(name); }
  Result<std::string> ReadAll(std::string_view name, std::size_t maxBytes) const override {
    return inner.ReadAll(name, maxBytes);
  }
  Status Append(std::string_view name, std::string_view text) override {
    if (onWrite) onWrite();
    return inner.Append(name, text);
  }
  WriteOutcome ReplaceAtomically(std::string_view name, std::string_view contents) override {
    if (onWrite) onWrite();
    return inner.ReplaceAtomically(name, contents);
  }
  WriteOutcome ReplaceKeepingPrevious(std::string_view name, std::string_view previous,
                                      std::string_view contents) override {
    return inner.ReplaceKeepingPrevious(name, previous, contents);
  }
  std::vector<std::string> List(std::string_view prefix) const override {
    return inner.List(prefix);
  }
  Status Remove(std::string_view name) override { return inner.Remove(name); }
  WriteOutcome Rename(std::string_view from, std::string_view to) override {
    return inner.Rename(from, to);
  }

  MemoryStorage inner;
  std::function<void()> onWrite;
};

class DiagnosticsTest : public ::testing::Test {
 protected:
  DiagnosticsTest() { Debug::Reset(); }
  ~DiagnosticsTest() override { Debug::Reset(); }

  // 1 June 2026, 12:00:00: lines start "6/1/2026 12:00:00 PM".
  static DateTime Noon() { return DateTime::FromParts(2026, 6, 1, 12, 0, 0).value(); }

  // On an object of its own, so a table test can add one per case.
  DebugFile& AddFile(int maxMessages = 15) {
    return engine.CreateObject("Debug File").AddComponent<DebugFile>(
        storage, clock, DebugFile::Config{maxMessages});
  }
  std::string FileText() const { return storage.File(std::string(DebugFile::kFileName)).value_or(""); }
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    const std::string text = FileText();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }
  // Writes `count` lines "old 1" ... "old <count>" as the file's contents.
  void SeedFile(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "old " + std::to_string(i) + "\n";
    storage.SetFile(std::string(DebugFile::kFileName), text);
  }
  int ErrorsContaining(const std::string& part) const {
    int n = 0;
    for (const LogCatcher::Line& l : log.lines) {
      if (l.kind == LogKind::Error && l.text.find(part) != std::string::npos) ++n;
    }
    return n;
  }

  // The debug object's overlay frame (as the game's scene builds it: a canvas with a root rect),
  // a DebugController on `debug`, then the overlays asked for, each awoken at once.
  void BuildOverlays(DebugController::Config config = {}, bool withFps = true,
                     bool withScreen = true, DebugFPS::Config fps = {},
                     DebugScreen::Config screenConfig = {}) {
    Engine::BuildScope scope(engine);
    SceneObject& canvasObject = engine.CreateObject("Debug Canvas", &debug);
    RectTransform::Attach(canvasObject);
    canvasObject.AddComponent<Canvas>();
    SceneObject& root = RectTransform::Create(canvasObject, "Debug Root", {}).Object();
    config.root = ObjectHandle(&root);
    controller = &debug.AddComponent<DebugController>(config);
    if (withFps) readOut = &debug.AddComponent<DebugFPS>(device, std::move(fps));
    if (withScreen) onScreen = &debug.AddComponent<DebugScreen>(std::move(screenConfig));
  }
  SceneObject& GroupOf(const RectTransform& overlay) const { return *overlay.Object().Parent(); }

  FixedDeviceInfo device;
  DebugController* controller = nullptr;
  DebugFPS* readOut = nullptr;
  DebugScreen* onScreen = nullptr;
  LogCatcher log;
  MemoryStorage storage;
  ManualLocalClock clock{Noon()};
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& debug = engine.CreateObject("Debug");
};

}  // namespace hs::test
