#pragma once
// Copies every unhandled exception into the log file and the on-screen log. The engine catches
// an exception escaping any callback where it called it and reports it on the log stream as
// LogKind::Exception with the first frame of its trace ("WorldController.Update ()"); this
// component listens to that stream with HandlePlatformLog.
//
// An exception becomes two entries in each of the DebugFile and the DebugScreen on its own object
// (either may be missing): its message, then its trace cut after the first ")" (the first
// frame's method and parameter list; a trace without one is written whole). Every other kind of
// message is ignored, and so is any message raised while one is being handled, so a failing log
// file can never feed itself.
//
// Listening starts when the component is awoken enabled and ends when it is destroyed (its
// object survives scene loads, so in the game that is the end of the process).

#include <string_view>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

class DebugFile;
class DebugScreen;

class DebugException : public Component {
 public:
  ~DebugException() override;

  void Awake() override;
  void OnDestroy() override;

  void HandlePlatformLog(std::string_view logString, std::string_view stackTrace, LogKind type);

  bool Listening() const { return _subscription != 0; }

 private:
  void StopListening();

  ComponentHandle<DebugFile> _debugFile;
  ComponentHandle<DebugScreen> _debugScreen;
  LogStream::SubscriptionId _subscription = 0;
  bool _handling = false;
};

}  // namespace hs
