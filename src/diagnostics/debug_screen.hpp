#pragma once
// The short on-screen log: the last few entries, each coloured by its level, oldest first, in a
// label placed in one of the DebugController's groups. The exception capture
// (debug_exception.hpp) feeds it with every unhandled exception.
//
// Entries are "<colour tag><message></color>\n"; when MaxMessages() entries are held, adding one
// first removes the oldest. The list is never cleared otherwise. A disabled component adds
// nothing; one without a DebugController (with its frame) on its object keeps its entries but
// shows none.
//
// TAP: the label's button swaps the log between left and right (DebugController::Opposite); the
// move happens on the next frame. In a bottom group the log is the group's first child, in a top
// group its last, so it sits on the inner side of the read-out (debug_fps.hpp).

#include <deque>
#include <string>
#include <string_view>

#include "diagnostics/debug_controller.hpp"
#include "host/core/component.hpp"

namespace hs {

class RectTransform;
class Settings;
class Text;

class DebugScreen : public Component {
 public:
  using AnchorType = DebugController::AnchorType;

  struct Config {
    AnchorType anchor = AnchorType::TopLeft;
    int maxMessages = 4;                     // entries kept
    float fontSize = 6.0f;                   // canvas units
    std::string normalColor = "<#FFFFFFFF>";
    std::string warningColor = "<#ECE058FF>";
    std::string errorColor = "<#F95B5BFF>";
    std::string exceptionColor = "<#E35BF9FF>";
  };
  // Settings under debugScreen.: anchor (a name of AnchorType), maxMessages, fontSize.
  static Config ConfigFromSettings(const Settings& settings);

  explicit DebugScreen(Config config);
  DebugScreen() : DebugScreen(Config{}) {}

  void Awake() override;
  void Update() override;

  void ChangeAnchorPosition();

  void Log(std::string_view message);
  void LogWarning(std::string_view message);
  void LogError(std::string_view message);
  void LogException(std::string_view message);

  AnchorType Anchor() const { return _config.anchor; }
  void SetAnchor(AnchorType anchor) { _config.anchor = anchor; }
  // Every entry joined in order: the label's text.
  const std::string& Text() const { return _text; }
  int EntryCount() const { return static_cast<int>(_entries.size()); }
  const Config& GetConfig() const { return _config; }
  // The label, null before Awake (and without a DebugController to place it).
  hs::Text* Label() const { return _label; }

 private:
  void Place();
  void Add(std::string_view colorTag, std::string_view message);

  Config _config;
  AnchorType _previousAnchor;
  std::deque<std::string> _entries;  // oldest first
  std::string _text;
  DebugController* _controller = nullptr;
  RectTransform* _rect = nullptr;
  hs::Text* _label = nullptr;
};

}  // namespace hs
