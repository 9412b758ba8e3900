#pragma once
// A list of listeners a UI element calls when something happens to it (a button's onClick,
// later a slider's value or a toggle's state).
//
// Listeners run in the order they were added. A listener may add or remove listeners (or clear
// them) while the event is being invoked: added ones first run on the next Invoke, removed ones
// are not called any more, even later in the same Invoke. Each listener is called through
// Engine::Guarded, so one that throws is logged and the others still run.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/engine.hpp"

namespace hs {

template <class... Args>
class UiEvent {
 public:
  using ListenerId = std::uint32_t;  // 0 is never issued

  ListenerId AddListener(std::function<void(Args...)> call) {
    auto listener = std::make_unique<Listener>();
    listener->id = ++_lastId;
    listener->call = std::move(call);
    _listeners.push_back(std::move(listener));
    return _lastId;
  }
  void RemoveListener(ListenerId id) {
    for (auto& l : _listeners) {
      if (l->id == id) l->removed = true;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& l : _listeners) l->removed = true;
    Compact();
  }
  int ListenerCount() const {
    int n = 0;
    for (const auto& l : _listeners) n += l->removed ? 0 : 1;
    return n;
  }

  void Invoke(Args... args) {
    ++_invoking;
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
      Listener* l = _listeners[i].get();  // stays put while the vector grows
      if (l->removed || !l->call) continue;
      Engine::Guarded("UiEvent", "Invoke", [&] { l->call(args...); });
    }
    --_invoking;
    Compact();
  }

 private:
  struct Listener {
    ListenerId id = 0;
    std::function<void(Args...)> call;
    bool removed = false;
  };
  void Compact() {
    if (_invoking > 0) return;
    std::erase_if(_listeners, [](const std::unique_ptr<Listener>& l) { return l->removed; });
  }

  std::vector<std::unique_ptr<Listener>> _listeners;
  ListenerId _lastId = 0;
  int _invoking = 0;
};

}  // namespace hs
