#include "diagnostics/debug_screen.hpp"

#include <utility>

namespace hs {

DebugScreen::DebugScreen(Config config) : _config(std::move(config)) {}

void DebugScreen::Log(std::string_view message) { Add(_config.normalColor, message); }

void DebugScreen::LogWarning(std::string_view message) { Add(_config.warningColor, message); }

void DebugScreen::LogError(std::string_view message) { Add(_config.errorColor, message); }

void DebugScreen::LogException(std::string_view message) {
  Add(_config.exceptionColor, message);
}

void DebugScreen::Add(std::string_view colorTag, std::string_view message) {
  if (!Enabled()) return;
  std::string entry(colorTag);
  entry += message;
  entry += "</color>\n";
  if (static_cast<int>(_entries.size()) >= _config.maxMessages && !_entries.empty()) {
    _entries.pop_front();
  }
  _entries.push_back(std::move(entry));
  _text.clear();
  for (const std::string& e : _entries) _text += e;
}

}  // namespace hs
