#pragma once
// The short on-screen log: the last few entries, each coloured by its level, oldest first. The
// exception capture (debug_exception.hpp) feeds it with every unhandled exception.
//
// Entries are "<colour tag><message></color>\n"; when MaxMessages() entries are held, adding one
// first removes the oldest. The list is never cleared otherwise. A disabled component adds
// nothing.

#include <deque>
#include <string>
#include <string_view>

#include "host/core/component.hpp"

namespace hs {

class DebugScreen : public Component {
 public:
  struct Config {
    int maxMessages = 4;                     // entries kept
    float fontSize = 6.0f;                   // canvas units
    std::string normalColor = "<#FFFFFFFF>";
    std::string warningColor = "<#ECE058FF>";
    std::string errorColor = "<#F95B5BFF>";
    std::string exceptionColor = "<#E35BF9FF>";
  };

  explicit DebugScreen(Config config);
  DebugScreen() : DebugScreen(Config{}) {}

  void Log(std::string_view message);
  void LogWarning(std::string_view message);
  void LogError(std::string_view message);
  void LogException(std::string_view message);

  // Every entry joined in order: the label's text.
  const std::string& Text() const { return _text; }
  int EntryCount() const { return static_cast<int>(_entries.size()); }
  const Config& GetConfig() const { return _config; }

 private:
  void Add(std::string_view colorTag, std::string_view message);

  Config _config;
  std::deque<std::string> _entries;  // oldest first
  std::string _text;
};

}  // namespace hs
