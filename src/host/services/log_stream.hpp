#pragma once
// The engine's log stream: every message the engine or the game emits, with its kind and a short
// stack description ("WorldController.Update ()" for an exception caught at the loop). The game's
// log facade, the log file and the debug overlay subscribe to it.
//
// Delivery is synchronous, to listeners in subscription order. A listener may emit (its message
// is delivered at once, nested up to kMaxNesting deep, deeper ones are dropped), subscribe (the
// new listener hears the next message) or unsubscribe (takes effect at once). With no listener
// at all, warnings, errors and exceptions go to stderr so that nothing is lost silently.
// Message views are valid only during the call; listeners copy what they keep. A text longer
// than kMaxTextBytes reaches listeners cut to that length (at a character boundary) with a note
// of how much was left out, so no file content or outside text can make a log line huge.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace hs {

enum class LogKind : std::uint8_t { Log, Warning, Error, Exception };

struct LogMessage {
  std::string_view text;
  std::string_view stack;  // may be empty
  LogKind kind = LogKind::Log;
};

class LogStream {
 public:
  using Listener = std::function<void(const LogMessage&)>;
  using SubscriptionId = std::uint32_t;  // 0 is never issued
  static constexpr int kMaxNesting = 4;
  static constexpr std::size_t kMaxTextBytes = 480;

  // The process-wide stream.
  static LogStream& Shared();

  SubscriptionId Subscribe(Listener listener);
  void Unsubscribe(SubscriptionId id);
  int ListenerCount() const;

  void Emit(LogKind kind, std::string_view text, std::string_view stack = {});

  // Emitters on the shared stream.
  static void Log(std::string_view text) { Shared().Emit(LogKind::Log, text); }
  static void LogWarning(std::string_view text) { Shared().Emit(LogKind::Warning, text); }
  static void LogError(std::string_view text) { Shared().Emit(LogKind::Error, text); }
  static void LogException(std::string_view text, std::string_view stack) {
    Shared().Emit(LogKind::Exception, text, stack);
  }

 private:
  struct Entry {
    SubscriptionId id = 0;
    Listener listener;
  };
  void Compact();

  std::vector<Entry> _listeners;
  std::vector<Entry> _pending;  // subscribed during a delivery
  SubscriptionId _nextId = 1;
  int _depth = 0;
  bool _needsCompact = false;
};

}  // namespace hs
