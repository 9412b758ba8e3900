#include "host/services/log_stream.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace hs {

LogStream& LogStream::Shared() {
  static LogStream stream;
  return stream;
}

LogStream::SubscriptionId LogStream::Subscribe(Listener listener) {
  const SubscriptionId id = _nextId++;
  // During a delivery the list must not move under the running listener.
  (_depth == 0 ? _listeners : _pending).push_back({id, std::move(listener)});
  return id;
}

void LogStream::Unsubscribe(SubscriptionId id) {
  for (Entry& e : _listeners) {
    if (e.id == id) e.id = 0;  // dropped now; the entry is removed once no delivery runs
  }
  std::erase_if(_pending, [id](const Entry& e) { return e.id == id; });
  _needsCompact = true;
  if (_depth == 0) Compact();
}

int LogStream::ListenerCount() const {
  const auto live = [](const Entry& e) { return e.id != 0; };
  return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(), live) +
                          std::count_if(_pending.begin(), _pending.end(), live));
}

namespace {

constexpr std::size_t kNoteRoom = 40;  // " [... 18446744073709551615 more bytes]" fits

// `text` cut, without splitting a UTF-8 sequence, so that it and a note of the rest fit in
// `maxBytes`.
std::string Shortened(std::string_view text, std::size_t maxBytes) {
  std::size_t keep = maxBytes - kNoteRoom;
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  std::string out(text.substr(0, keep));
  out += " [... ";
  out += std::to_string(text.size() - keep);
  out += " more bytes]";
  return out;
}

}  // namespace

void LogStream::Emit(LogKind kind, std::string_view text, std::string_view stack) {
  if (_depth >= kMaxNesting) return;
  if (text.size() > kMaxTextBytes || stack.size() > kMaxTextBytes) {
    // Rare by design: only a message quoting outside text gets here, so the copy is fine.
    const std::string shortText =
        text.size() > kMaxTextBytes ? Shortened(text, kMaxTextBytes) : std::string(text);
    const std::string shortStack =
        stack.size() > kMaxTextBytes ? Shortened(stack, kMaxTextBytes) : std::string(stack);
    Emit(kind, shortText, shortStack);
    return;
  }
  if (ListenerCount() == 0) {
    if (kind != LogKind::Log) {
      static constexpr const char* kNames[] = {"Log", "Warning", "Error", "Exception"};
      std::fprintf(stderr, "[%s] %.*s%s%.*s\n", kNames[static_cast<int>(kind)],
                   static_cast<int>(text.size()), text.data(), stack.empty() ? "" : " at ",
                   static_cast<int>(stack.size()), stack.data());
    }
    return;
  }
  const LogMessage message{text, stack, kind};
  ++_depth;
  // Entries are only erased or appended at depth 0, so a listener that unsubscribes itself
  // keeps running on a live callable.
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    if (_listeners[i].id != 0) _listeners[i].listener(message);
  }
  --_depth;
  if (_depth == 0) {
    if (_needsCompact) Compact();
    if (!_pending.empty()) {
      for (Entry& e : _pending) _listeners.push_back(std::move(e));
      _pending.clear();
    }
  }
}

void LogStream::Compact() {
  std::erase_if(_listeners, [](const Entry& e) { return e.id == 0; });
  _needsCompact = false;
}

}  // namespace hs
