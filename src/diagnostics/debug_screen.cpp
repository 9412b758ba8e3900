/*
 * Keeps a short list of coloured messages and mirrors it into a label. The four log calls differ
 * only in the colour tag they hand to Add, which rejoins the list into _text and passes that to
 * the label if there is one. Awake passes _text on as well, so messages logged before the label
 * existed still appear.
 */
#include "diagnostics/debug_screen.hpp"

#include <utility>

#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/text.hpp"
#include "util/settings.hpp"

namespace hs {

DebugScreen::Config DebugScreen::ConfigFromSettings(const Settings& settings) {
  Config c;
  c.anchor = DebugController::AnchorSetting(settings, "debugScreen.anchor", c.anchor);
  c.maxMessages = settings.GetInt("debugScreen.maxMessages", c.maxMessages);
  c.fontSize = settings.GetFloat("debugScreen.fontSize", c.fontSize);
  return c;
}

DebugScreen::DebugScreen(Config config)
    : _config(std::move(config)), _previousAnchor(_config.anchor) {}

void DebugScreen::Awake() {
  if (!Enabled()) return;
  _controller = GetComponent<DebugController>();
  if (_controller == nullptr || _controller->Root() == nullptr) return;  // kept, not shown
  _rect = &RectTransform::Create(_controller->Root()->Object(), "Debug Screen", {});
  SceneObject& object = _rect->Object();
  auto& button = object.AddComponent<Button>();
  // Qualified because the member function Text() hides the class name inside DebugScreen.
  _label = &object.AddComponent<hs::Text>();
  _label->SetWordWrapping(false);
  _label->SetFontSize(_config.fontSize);
  _label->SetRaycastTarget(true);  // the button's tap lands on the text
  _label->SetText(_text);
  button.OnClick().AddListener([this] { ChangeAnchorPosition(); });
  Place();
}

void DebugScreen::Place() {
  _controller->SetAnchorPosition(_config.anchor, *_rect, *_label);
  if (DebugController::IsBottom(_config.anchor)) {
    _rect->Object().SetAsFirstSibling();
  } else {
    _rect->Object().SetAsLastSibling();
  }
  _previousAnchor = _config.anchor;
}

void DebugScreen::Update() {
  // A label implies that the controller and rect Place uses are set too.
  if (_label != nullptr && _config.anchor != _previousAnchor) Place();
}

void DebugScreen::ChangeAnchorPosition() {
  if (!Enabled()) return;
  _config.anchor = DebugController::Opposite(_config.anchor);
}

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
  // With a limit of 4, the fifth message pushes out the first. With a limit of 0 or less the
  // newest entry is still kept, and the empty check stops the first call from popping an empty
  // deque.
  if (static_cast<int>(_entries.size()) >= _config.maxMessages && !_entries.empty()) {
    _entries.pop_front();
  }
  _entries.push_back(std::move(entry));
  _text.clear();
  for (const std::string& e : _entries) _text += e;
  if (_label != nullptr) _label->SetText(_text);
}

}  // namespace hs
