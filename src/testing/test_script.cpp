/*
 * Turns script text into a list of actions in frame order, or into the first error with its line
 * number. Parse cuts the text into rows, ParseLine checks the frame and the field names, and
 * ReadAction picks the reader that fills the action. Optional fields that are left out keep the
 * defaults of ScriptAction. Errors gain context on the way out: a helper names the field, its
 * caller the action and ParseLine the line. One bad row ends the parse, and no partial script is
 * returned.
 */
#include "testing/test_script.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "util/json.hpp"

namespace hs {

namespace {

// Names match exactly, including case, and two names may share a key code. Keep the array size
// equal to the number of entries: a larger size would compile but leave entries with an empty
// name, which an empty key name in a script would then match.
constexpr std::array<std::pair<std::string_view, KeyCode>, 25> kKeyNames{{
    {"Escape", KeyCode::Escape},     {"Back", KeyCode::Escape},
    {"Return", KeyCode::Return},     {"Space", KeyCode::Space},
    {"Tab", KeyCode::Tab},           {"Backspace", KeyCode::Backspace},
    {"F3", KeyCode::F3},             {"F11", KeyCode::F11},
    {"Up", KeyCode::Up},             {"Down", KeyCode::Down},
    {"Left", KeyCode::Left},         {"Right", KeyCode::Right},
    {"W", KeyCode::W},               {"A", KeyCode::A},
    {"S", KeyCode::S},               {"D", KeyCode::D},
    {"J", KeyCode::J},               {"K", KeyCode::K},
    {"L", KeyCode::L},               {"P", KeyCode::P},
    {"GamepadA", KeyCode::GamepadA}, {"GamepadB", KeyCode::GamepadB},
    {"GamepadX", KeyCode::GamepadX}, {"GamepadY", KeyCode::GamepadY},
    {"GamepadBack", KeyCode::GamepadBack},
}};

// The field names a line may use besides "comment". A new action needs an entry here and a branch
// in ReadAction, whose last case takes whatever name is left to be "network".
constexpr std::array<std::string_view, 10> kActionNames{
    "stick", "touch", "mouse", "click", "key", "pause", "network", "throw", "quit", "frame"};

// Largest screen coordinate accepted: far beyond any display, small enough for float maths.
constexpr double kMaxCoordinate = 1.0e6;

Error LineError(int line, const std::string& message) {
  return Error{"line " + std::to_string(line) + ": " + message};
}

bool IsKnownKey(std::string_view key) {
  if (key == "comment") return true;
  for (std::string_view name : kActionNames) {
    if (name == key) return true;
  }
  return false;
}

// A finite number in [lo, hi].
Result<double> NumberIn(const Json& value, std::string_view what, double lo, double hi) {
  if (!value.is_number()) return Error{std::string(what) + " must be a number"};
  const double v = value.get<double>();
  // NaN passes both comparisons, so it needs the finiteness test. The message prints the bounds as
  // whole numbers, so a fractional bound would be shown cut off.
  if (!std::isfinite(v) || v < lo || v > hi) {
    return Error{std::string(what) + " must lie in " + std::to_string(static_cast<long long>(lo)) +
                 ".." + std::to_string(static_cast<long long>(hi))};
  }
  return v;
}

Result<double> MemberNumber(const Json& object, const char* name, double lo, double hi) {
  auto it = object.find(name);
  if (it == object.end()) return Error{std::string("needs \"") + name + "\""};
  return NumberIn(*it, std::string("\"") + name + "\"", lo, hi);
}

// Unlike MemberNumber, this gives one message for both a missing member and one of the wrong type.
Result<std::string> MemberString(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_string()) {
    return Error{std::string("needs \"") + name + "\" as a string"};
  }
  return it->get<std::string>();
}

Status ReadStick(const Json& value, ScriptAction& a) {
  if (value.is_null()) {
    a.kind = ScriptAction::Kind::StickUp;
    return {};
  }
  if (!value.is_array() || value.size() != 2) return Error{"\"stick\" must be [x, y] or null"};
  // Each axis is limited by itself and the length is not, so [1, 1] is accepted and aims about
  // 1.41 knob radii from the base.
  Result<double> x = NumberIn(value[0], "stick x", -1.0, 1.0);
  if (!x) return x.GetError();
  Result<double> y = NumberIn(value[1], "stick y", -1.0, 1.0);
  if (!y) return y.GetError();
  a.kind = ScriptAction::Kind::Stick;
  a.stick = {static_cast<float>(x.Value()), static_cast<float>(y.Value())};
  return {};
}

// Writes `x` and `y` only once both have been read, so an error leaves them untouched. Negative
// coordinates are allowed.
Status ReadPoint(const Json& value, float& x, float& y) {
  Result<double> px = MemberNumber(value, "x", -kMaxCoordinate, kMaxCoordinate);
  if (!px) return px.GetError();
  Result<double> py = MemberNumber(value, "y", -kMaxCoordinate, kMaxCoordinate);
  if (!py) return py.GetError();
  x = static_cast<float>(px.Value());
  y = static_cast<float>(py.Value());
  return {};
}

Status ReadTouch(const Json& value, ScriptAction& a) {
  if (!value.is_object()) return Error{"\"touch\" must be an object {id, phase, x, y}"};
  a.kind = ScriptAction::Kind::Touch;
  Result<double> id = MemberNumber(value, "id", 0, 999);  // 1000 is the stick's finger
  if (!id) return Error{"touch " + id.Message()};
  // Numbers are read as doubles, so 2.0 passes and 2.5 is refused here instead of being cut to 2
  // by the cast.
  if (id.Value() != std::floor(id.Value())) return Error{"touch \"id\" must be a whole number"};
  a.touch.fingerId = static_cast<int>(id.Value());
  Result<std::string> phase = MemberString(value, "phase");
  if (!phase) return Error{"touch " + phase.Message()};
  const std::string& p = phase.Value();
  if (p == "began") {
    a.touch.phase = TouchPhase::Began;
  } else if (p == "moved") {
    a.touch.phase = TouchPhase::Moved;
  } else if (p == "ended") {
    a.touch.phase = TouchPhase::Ended;
  } else if (p == "canceled" || p == "cancelled") {
    a.touch.phase = TouchPhase::Canceled;
  } else {
    return Error{"touch \"phase\" must be began, moved or ended, got \"" + p + "\""};
  }
  if (Status s = ReadPoint(value, a.touch.x, a.touch.y); !s) return Error{"touch " + s.Message()};
  return {};
}

Status ReadMouse(const Json& value, ScriptAction& a) {
  if (!value.is_object()) return Error{"\"mouse\" must be an object {x, y, button}"};
  a.kind = ScriptAction::Kind::Mouse;
  if (Status s = ReadPoint(value, a.mouse.x, a.mouse.y); !s) return Error{"mouse " + s.Message()};
  Result<std::string> button = MemberString(value, "button");
  if (!button) return Error{"mouse " + button.Message()};
  const std::string& b = button.Value();
  if (b == "down") {
    a.mouse.action = MouseButtonAction::Down;
  } else if (b == "up") {
    a.mouse.action = MouseButtonAction::Up;
  } else if (b == "move") {
    a.mouse.action = MouseButtonAction::Move;
  } else {
    return Error{"mouse \"button\" must be down, up or move, got \"" + b + "\""};
  }
  // The index is optional; without it the button keeps the default of MouseEvent.
  if (auto it = value.find("index"); it != value.end()) {
    Result<double> index = NumberIn(*it, "mouse \"index\"", 0, 2);
    // The test of `index` must come first, since a failed result has no value to round. Both
    // failures share the message below.
    if (!index || index.Value() != std::floor(index.Value())) {
      return Error{"mouse \"index\" must be 0 (left), 1 (right) or 2 (middle)"};
    }
    a.mouse.button = static_cast<int>(index.Value());
  }
  return {};
}

Status ReadKey(const Json& value, ScriptAction& a) {
  a.kind = ScriptAction::Kind::Key;
  std::string name;
  // The short form "Space" means the same as {"name": "Space"}: keyAction stays at its default,
  // Press.
  if (value.is_string()) {
    name = value.get<std::string>();
  } else if (value.is_object()) {
    Result<std::string> n = MemberString(value, "name");
    if (!n) return Error{"key " + n.Message()};
    name = n.Value();
    if (auto it = value.find("action"); it != value.end()) {
      // An action that is not a string becomes an empty one, which matches no branch and so gets
      // the same error as a misspelt word.
      const std::string action = it->is_string() ? it->get<std::string>() : std::string();
      if (action == "press") {
        a.keyAction = ScriptAction::KeyAction::Press;
      } else if (action == "down") {
        a.keyAction = ScriptAction::KeyAction::Down;
      } else if (action == "up") {
        a.keyAction = ScriptAction::KeyAction::Up;
      } else {
        return Error{"key \"action\" must be press, down or up"};
      }
    }
  } else {
    return Error{"\"key\" must be a key name or {\"name\", \"action\"}"};
  }
  std::optional<KeyCode> key = TestScript::KeyFromName(name);
  if (!key) return Error{"unknown key \"" + name + "\""};
  a.key = *key;
  return {};
}

// Expects a name that ParseLine has already checked with IsKnownKey and that is neither "frame"
// nor "comment"; anything else would be read as "network".
Status ReadAction(std::string_view name, const Json& value, ScriptAction& a) {
  if (name == "stick") return ReadStick(value, a);
  if (name == "touch") return ReadTouch(value, a);
  if (name == "mouse") return ReadMouse(value, a);
  if (name == "key") return ReadKey(value, a);
  if (name == "click") {
    if (!value.is_string() || value.get<std::string>().empty()) {
      return Error{"\"click\" must be a path of object names, e.g. \"Canvas/UIGameOver/PlayAgain\""};
    }
    a.kind = ScriptAction::Kind::Click;
    a.path = value.get<std::string>();
    return {};
  }
  if (name == "pause") {
    if (!value.is_boolean()) return Error{"\"pause\" must be true or false"};
    a.kind = ScriptAction::Kind::Pause;
    a.flag = value.get<bool>();
    return {};
  }
  if (name == "throw") {
    // Unlike a click path, the text may be empty.
    if (!value.is_string()) return Error{"\"throw\" must be the exception's text"};
    a.kind = ScriptAction::Kind::Throw;
    a.path = value.get<std::string>();
    return {};
  }
  if (name == "quit") {
    // False is refused because it would have nothing to do, whereas for "pause" it means resume.
    if (!value.is_boolean() || !value.get<bool>()) return Error{"\"quit\" must be true"};
    a.kind = ScriptAction::Kind::Quit;
    return {};
  }
  // network
  const std::string text = value.is_string() ? value.get<std::string>() : std::string();
  if (text != "online" && text != "offline") return Error{"\"network\" must be \"online\" or \"offline\""};
  a.kind = ScriptAction::Kind::Network;
  a.flag = text == "online";
  return {};
}

// An action, or nothing for a comment line ({"comment": "..."}, with or without a frame).
Result<std::optional<ScriptAction>> ParseLine(std::string_view text, int line) {
  Result<Json> parsed = JsonFromText(text);
  if (!parsed) return LineError(line, "not JSON: " + parsed.Message());
  const Json& json = parsed.Value();
  if (!json.is_object()) return LineError(line, "must be a JSON object");
  // The size check tells a pure comment from an annotated action: {"frame": 5, "comment": "x"} has
  // 2 fields and is skipped, while adding "click" makes 3 and the line is parsed as an action. The
  // frame of a pure comment is not checked.
  if (json.contains("comment") && json.size() == (json.contains("frame") ? 2u : 1u)) {
    return std::optional<ScriptAction>();
  }
  ScriptAction a;
  a.line = line;
  auto frame = json.find("frame");
  if (frame == json.end()) return LineError(line, "needs \"frame\": n");
  // The largest int is exact in a double, so a value that passes this range fits the cast below.
  Result<double> n = NumberIn(*frame, "\"frame\"", 1, std::numeric_limits<int>::max());
  if (!n || n.Value() != std::floor(n.Value())) {
    return LineError(line, "\"frame\" must be a whole number of at least 1 (frames count from 1)");
  }
  a.frame = static_cast<int>(n.Value());
  // Points at a key inside `json`, which lives until the function returns, so the message about a
  // second action can still quote the first.
  const std::string* actionName = nullptr;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!IsKnownKey(it.key())) return LineError(line, "unknown field \"" + it.key() + "\"");
    if (it.key() == "frame" || it.key() == "comment") continue;
    if (actionName != nullptr) {
      return LineError(line, "one action per line (\"" + *actionName + "\" and \"" + it.key() + "\")");
    }
    actionName = &it.key();
    // The value is read as soon as its key is met, so a malformed first action is reported before
    // a second one is noticed.
    if (Status s = ReadAction(it.key(), it.value(), a); !s) return LineError(line, s.Message());
  }
  // Reached by a line such as {"frame": 5}, which has a valid frame but nothing to do.
  if (actionName == nullptr) {
    return LineError(
        line, "needs an action: stick, touch, mouse, click, key, pause, network, throw or quit");
  }
  return std::optional<ScriptAction>(std::move(a));
}

bool IsBlank(std::string_view text) {
  // Counting "\r" as blank lets empty rows of a file with Windows line endings be skipped.
  return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

std::optional<KeyCode> TestScript::KeyFromName(std::string_view name) {
  for (const auto& [text, key] : kKeyNames) {
    if (text == name) return key;
  }
  return std::nullopt;
}

Result<TestScript> TestScript::Parse(std::string_view text) {
  TestScript script;
  int line = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last row without a newline runs to the end of the text; `start` then lands one past the
    // size and the loop ends. Empty text gives an empty script, not an error.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view row = text.substr(start, end - start);
    start = end + 1;
    ++line;
    if (IsBlank(row)) continue;
    Result<std::optional<ScriptAction>> parsed = ParseLine(row, line);
    if (!parsed) return parsed.GetError();
    if (!parsed.Value()) continue;  // a comment
    // Refers into `parsed`, so it is valid only within this pass; the action is moved out below.
    ScriptAction& action = *parsed.Value();
    // Equal frames are fine and keep their order in the file. ScriptPlayer relies on this check:
    // it stops at the first action of a later frame, so one out of order would be held up behind
    // it.
    if (!script._actions.empty() && action.frame < script._actions.back().frame) {
      return LineError(line, "frame " + std::to_string(action.frame) + " comes before frame " +
                                 std::to_string(script._actions.back().frame) +
                                 " of an earlier line; keep the lines in frame order");
    }
    script._actions.push_back(std::move(action));
  }
  return script;
}

}  // namespace hs
