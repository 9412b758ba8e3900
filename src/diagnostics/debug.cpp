/*
 * Funnels the log calls through Write, which emits on the shared stream first and then hands the
 * same text to the file component, if there is one. The result of the file search lives in one
 * function-local static, shared by File and Reset. Overloads with a context object drop it and
 * forward the message.
 */
#include "diagnostics/debug.hpp"

#include "diagnostics/debug_file.hpp"
#include "host/core/component_handle.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

namespace {

struct FacadeState {
  ComponentHandle<DebugFile> file;
  bool lookedUp = false;
};

FacadeState& State() {
  static FacadeState state;
  return state;
}

void Write(LogKind kind, DebugFile::LogType type, std::string_view message) {
  LogStream::Shared().Emit(kind, message);
  if (DebugFile* file = Debug::File()) file->Log(message, type);
}

}  // namespace

DebugFile* Debug::File() {
  FacadeState& state = State();
  if (!state.lookedUp) {
    // Set before the search, so a message logged during it does not start another, and a search
    // that finds no engine or no file is not repeated.
    state.lookedUp = true;
    if (Engine* engine = Engine::Current()) {
      state.file = ComponentHandle<DebugFile>(engine->FindObjectOfType<DebugFile>());
    }
  }
  // A handle goes stale with its component, and every component goes with its engine.
  return state.file.Get();
}

void Debug::Reset() { State() = FacadeState{}; }

void Debug::Log(std::string_view message) {
  Write(LogKind::Log, DebugFile::LogType::Log, message);
}

void Debug::Log(std::string_view message, const SceneObject& /*context*/) { Log(message); }

void Debug::LogWarning(std::string_view message) {
  Write(LogKind::Warning, DebugFile::LogType::LogWarning, message);
}

void Debug::LogWarning(std::string_view message, const SceneObject& /*context*/) {
  LogWarning(message);
}

void Debug::LogError(std::string_view message) {
  Write(LogKind::Error, DebugFile::LogType::LogError, message);
}

void Debug::LogError(std::string_view message, const SceneObject& /*context*/) {
  LogError(message);
}

}  // namespace hs
