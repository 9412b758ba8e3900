/*
 * Subscribes to the log stream in Awake and copies exception messages to the file and screen
 * components found then on the same object.
 */
#include "diagnostics/debug_exception.hpp"

#include <string>

#include "diagnostics/debug_file.hpp"
#include "diagnostics/debug_screen.hpp"
#include "diagnostics/reentry_guard.hpp"
#include "host/core/scene_object.hpp"
#include "util/string_extension.hpp"

namespace hs {

// The subscribed lambda captures this, so the subscription must end before the object does. After
// OnDestroy the id is already 0 and this call does nothing.
DebugException::~DebugException() { StopListening(); }

void DebugException::Awake() {
  if (!Enabled()) return;
  _debugFile = ComponentHandle<DebugFile>(GetComponent<DebugFile>());
  _debugScreen = ComponentHandle<DebugScreen>(GetComponent<DebugScreen>());
  _subscription = LogStream::Shared().Subscribe([this](const LogMessage& message) {
    HandlePlatformLog(message.text, message.stack, message.kind);
  });
}

void DebugException::OnDestroy() { StopListening(); }

void DebugException::StopListening() {
  if (_subscription == 0) return;
  LogStream::Shared().Unsubscribe(_subscription);
  _subscription = 0;
}

void DebugException::HandlePlatformLog(std::string_view logString, std::string_view stackTrace,
                                       LogKind type) {
  if (type != LogKind::Exception || _handling) return;
  ReentryGuard guard(_handling);
  // Only the first frame is kept: "Boat.Move () more" becomes "Boat.Move ()".
  const std::string trace = StringExtension::RemoveEverythingAfterFirst(stackTrace, ")");
  if (DebugFile* file = _debugFile.Get()) {
    file->Log(logString, DebugFile::LogType::LogException);
    file->Log(trace, DebugFile::LogType::LogException);
  }
  if (DebugScreen* screen = _debugScreen.Get()) {
    screen->LogException(logString);
    screen->LogException(trace);
  }
}

}  // namespace hs
