#pragma once
// A one-line text field (the age gate's birth year, a name). A press on it gives it the focus
// (it becomes the event system's selected object), which turns the platform's text input on;
// while focused:
//   typed text     goes in at the end, filtered by the content type, up to the character
//                  limit (UTF-8 characters; 0: no limit); control characters are dropped
//   Backspace      deletes the last character; held, it repeats after kRepeatDelay every
//                  kRepeatInterval seconds of real time
//   Return         ends the edit (and gives the focus up)
// Losing the focus (a press anywhere else, another selection, the field going inactive) ends
// the edit too. OnEndEdit hears the text once per edit, on Return or on focus loss;
// OnValueChanged hears every change. Not interactable: a press does not focus it.
//
// Parts chosen by whoever builds it: the Text that shows the value (its rich text is turned
// off, so what is typed shows as typed) and a placeholder graphic shown while the value is
// empty. The field makes its caret itself: a thin solid rect after the last character, as tall
// as the text's font size, blinking every kCaretBlink seconds of real time while focused
// (placed by an InputFieldCaret in the layout pass, where labels are measured).

#include <string>
#include <string_view>

#include "host/core/component_handle.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/selectable.hpp"
#include "host/ui/ui_event.hpp"
#include "util/color.hpp"

namespace hs {

class Graphic;
class Image;
class Text;

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };
  using InputFieldEvent = UiEvent<const std::string&>;

  static constexpr float kCaretBlink = 0.5f;       // seconds on, then as long off
  static constexpr float kCaretWidth = 3.0f;       // canvas units
  static constexpr float kRepeatDelay = 0.5f;      // seconds Backspace is held before repeating
  static constexpr float kRepeatInterval = 0.05f;  // seconds between repeats

  const std::string& GetText() const { return _text; }
  // Sets the value as given (the content type and limit apply to typing only); tells
  // OnValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);
  void SetCaretColor(Color color);

  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type) { _contentType = type; }
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }

  bool IsFocused() const { return _focused; }
  // Whether the caret shows this frame (focused, in the on half of its blink).
  bool CaretVisible() const;
  InputFieldEvent& OnValueChanged() { return _onValueChanged; }
  InputFieldEvent& OnEndEdit() { return _onEndEdit; }

  void OnSelect() override;
  void OnDeselect() override;
  bool WantsTextInput() const override { return _focused; }
  void OnTextInput(std::string_view text) override;
  void OnKeyDown(KeyCode key) override;

  void Update() override;
  void OnDisable() override;

 private:
  // Whether the character (UTF-8, one code point) may go in.
  bool Accepts(std::string_view character) const;
  void DeleteLast();
  void EndEdit();
  void Refresh();  // the shown text, the placeholder and the caret
  Image* Caret();  // made on first use, under the text component

  std::string _text;
  ComponentHandle<Text> _textComponent;
  ComponentHandle<Graphic> _placeholder;
  ComponentHandle<Image> _caret;
  Color _caretColor = Color::White();
  ContentType _contentType = ContentType::Standard;
  int _characterLimit = 0;
  bool _focused = false;
  double _focusTime = 0.0;   // real time the caret's blink counts from
  double _heldSince = -1.0;  // real time Backspace went down, < 0 when not held
  double _lastRepeat = 0.0;  // real time of the last repeat (or the one before the first)
  InputFieldEvent _onValueChanged;
  InputFieldEvent _onEndEdit;
};

}  // namespace hs
