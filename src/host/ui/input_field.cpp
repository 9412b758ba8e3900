/*
 * Keeps a line of typed text and mirrors it into a text component, a placeholder and a caret.
 * OnSelect opens an edit, and typing and keys are ignored until then; Return, deselection and
 * disabling all close it through EndEdit. Typing and deleting change _text, then call Refresh,
 * then the listeners, so these hear a value already passed to the display. Update runs the blink
 * and the Backspace repeat on unscaled time.
 */
#include "host/ui/input_field.hpp"

#include <cmath>

#include "host/core/engine.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/ui/input_field_caret.hpp"
#include "host/ui/text.hpp"

namespace hs {

namespace {

// Bytes of the UTF-8 character starting at `lead` (a stray byte counts as one).
std::size_t CharacterLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(static_cast<unsigned char>(text[at]))) {
    ++count;
  }
  return count;
}

}  // namespace

void InputField::SetText(std::string_view text) {
  if (text == _text) return;
  SetTextWithoutNotify(text);
  _onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  _text.assign(text);
  Refresh();
}

void InputField::SetTextComponent(Text* text) {
  _textComponent = ComponentHandle<Text>(text);
  if (text != nullptr) text->SetRichText(false);
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = ComponentHandle<Graphic>(placeholder);
  Refresh();
}

void InputField::SetCaretColor(Color color) {
  _caretColor = color;
  if (Image* caret = _caret.Get()) caret->SetColor(color);
}

bool InputField::CaretVisible() const {
  if (!_focused) return false;
  // Counted from the focus time, so the caret shows at once: 0.3 s in it is on, at 0.7 s off, at
  // 1.2 s on again.
  const double since = GetTime().UnscaledTime() - _focusTime;
  return std::fmod(since, 2.0 * kCaretBlink) < kCaretBlink;
}

void InputField::OnSelect() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (_focused) return;
  _focused = true;
  _focusTime = GetTime().UnscaledTime();
  // Forgets a Backspace held in an earlier edit, which could otherwise go on repeating in this
  // one.
  _heldSince = -1.0;
  Refresh();
}

void InputField::OnDeselect() {
  EndEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::EndEdit() {
  if (!_focused) return;
  // Cleared before the listeners run, so a call that comes back here from one of them returns at
  // once and the edit is reported once.
  _focused = false;
  Refresh();
  _onEndEdit.Invoke(_text);
}

bool InputField::Accepts(std::string_view character) const {
  const auto lead = static_cast<unsigned char>(character.front());
  if (lead < 0x20 || lead == 0x7F) return false;  // control characters, a line break among them
  if (_contentType == ContentType::IntegerNumber) return lead >= '0' && lead <= '9';
  return true;
}

void InputField::OnTextInput(std::string_view text) {
  if (!_focused) return;
  const std::size_t before = _text.size();  // typing only ever appends
  int count = CharacterCount(_text);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length =
        std::min(CharacterLength(static_cast<unsigned char>(text[at])), text.size() - at);
    const std::string_view character = text.substr(at, length);
    at += length;
    if (!Accepts(character)) continue;
    // A full field stops the loop, while a refused character is only skipped: with a limit of 4,
    // "19a90" typed into an empty integer field gives 1990.
    if (_characterLimit > 0 && count >= _characterLimit) break;
    _text.append(character);
    ++count;
  }
  if (_text.size() == before) return;
  Refresh();
  _onValueChanged.Invoke(_text);
}

void InputField::OnKeyDown(KeyCode key) {
  if (!_focused) return;
  if (key == KeyCode::Backspace) {
    _heldSince = GetTime().UnscaledTime();
    // Pressed at 10.0 s, this is 10.45, so the interval test in Update first passes at about 10.5.
    _lastRepeat = _heldSince + kRepeatDelay - kRepeatInterval;  // the first repeat at the delay
    DeleteLast();
  } else if (key == KeyCode::Return) {
    EndEdit();
    EventSystem* events = EventSystem::Current();
    // EndEdit came first, so an OnDeselect brought on here finds no open edit. Its listeners may
    // have moved the selection, hence the check.
    if (events != nullptr && events->CurrentSelected() == &Object()) events->SetSelected(nullptr);
  }
}

void InputField::DeleteLast() {
  if (_text.empty()) return;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte: for the bytes C3 A9 the cut
  // moves from the second to the first, and both go.
  std::size_t cut = _text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
  _text.resize(cut);
  Refresh();
  _onValueChanged.Invoke(_text);
}

void InputField::Update() {
  Selectable::Update();
  if (!_focused) return;
  if (Image* caret = _caret.Get()) {
    const bool show = CaretVisible();
    if (caret->Enabled() != show) caret->SetEnabled(show);
  }
  if (_heldSince < 0.0) return;
  if (!GetInput().GetKey(KeyCode::Backspace)) {
    _heldSince = -1.0;
    return;
  }
  const double now = GetTime().UnscaledTime();
  if (now - _heldSince < kRepeatDelay) return;
  // A slow frame catches up: being 0.2 s behind deletes about four characters, with a change event
  // for each.
  while (now - _lastRepeat >= kRepeatInterval && !_text.empty()) {
    _lastRepeat += kRepeatInterval;
    DeleteLast();
  }
}

Image* InputField::Caret() {
  if (Image* caret = _caret.Get()) return caret;
  Text* text = _textComponent.Get();
  if (text == nullptr) return nullptr;
  SceneObject& object = text->Object().CreateChild("Caret");
  object.AddComponent<InputFieldCaret>(*text);
  Image& image = object.AddComponent<Image>();
  image.SetColor(_caretColor);
  image.SetRaycastTarget(false);
  _caret = ComponentHandle<Image>(&image);
  return &image;
}

void InputField::Refresh() {
  if (Text* text = _textComponent.Get()) text->SetText(_text);
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
  if (_focused) {
    // Only a focused field makes its caret; without focus an existing one is just hidden.
    if (Image* caret = Caret()) caret->SetEnabled(CaretVisible());
  } else if (Image* caret = _caret.Get()) {
    caret->SetEnabled(false);
  }
}

}  // namespace hs
