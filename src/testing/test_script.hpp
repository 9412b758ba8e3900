#pragma once
// A test script: JSON Lines, one action per line, each with the frame it happens before
// (README "Testing port" has the format). Parsing checks everything it can up front - syntax,
// action names, value ranges, frame order - so a run never starts on a script that cannot
// play; an element to click is only known to exist when its frame comes.

#include <optional>
#include <string_view>
#include <vector>

#include "testing/script_action.hpp"
#include "util/result.hpp"

namespace hs {

class TestScript {
 public:
  // Blank lines and comment lines ({"comment": ...} alone) are skipped. An error reads
  // "line N: what is wrong".
  static Result<TestScript> Parse(std::string_view text);

  const std::vector<ScriptAction>& Actions() const { return _actions; }
  // The frame of the last action; 0 for an empty script.
  int LastFrame() const { return _actions.empty() ? 0 : _actions.back().frame; }

  // The key named in scripts ("Escape", "Space", "W", "GamepadA", ...), or none.
  static std::optional<KeyCode> KeyFromName(std::string_view name);

 private:
  std::vector<ScriptAction> _actions;  // in frame order, file order within a frame
};

}  // namespace hs
