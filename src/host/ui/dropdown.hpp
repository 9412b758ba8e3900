#pragma once
// A button showing the chosen option: a click opens the list of every option over everything
// else (on a canvas of its own, sorted above all others), a click on an option picks it and
// closes the list, and a click anywhere outside the list closes it with the value unchanged.
// The age gate's month list is the first user.
//
//   options      captions, in order; Value() indexes them (0 while there are none)
//   caption      the Text that shows the chosen option's caption
//   list style   how the list looks: its panel, rows, label and check mark (sprites, colours,
//                canvas units of the dropdown's canvas) and how many rows show before it scrolls
//
// The list opens below the dropdown, as wide as it, or above it when there is no room below;
// it is a vertical ScrollRect over a masked viewport, one row a Button named "Item <i>" with a
// label and a check mark shown on the chosen row, scrolled so the chosen row shows. A blocker
// covering the screen under the list takes the click outside. OnValueChanged hears every change
// of the value. Opening makes the list's objects and closing destroys them (neither happens in
// a still frame).

#include <string>
#include <string_view>
#include <vector>

#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/services/sprite.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/selectable.hpp"
#include "host/ui/ui_event.hpp"
#include "util/color.hpp"

namespace hs {

class Canvas;
class ScrollRect;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  static constexpr int kListSortingOrder = 30000;

  struct OptionData {
    std::string text;
  };
  struct ListStyle {
    SpriteId panelSprite = kNoSprite;  // nine-sliced behind the rows
    Color panelColor{0.11f, 0.08f, 0.16f, 0.96f};
    SpriteId itemSprite = kNoSprite;  // behind each row; none: a clear row
    Color itemColor{1.0f, 1.0f, 1.0f, 0.0f};
    SpriteId checkSprite = kNoSprite;  // the chosen row's mark; none: a small solid square
    Color checkColor{0.94f, 0.75f, 0.29f, 1.0f};
    Color textColor = Color::White();
    float fontSize = 24.0f;            // canvas units
    float itemHeight = 40.0f;          // canvas units
    float padding = 6.0f;              // canvas units around the rows
    float pixelsPerUnitMultiplier = 1.0f;  // of the sliced sprites
    int visibleItems = 6;              // rows shown before the list scrolls
  };
  using DropdownEvent = UiEvent<int>;

  const std::vector<OptionData>& Options() const { return _options; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& captions);
  void ClearOptions();

  int Value() const { return _value; }
  void SetValue(int value);  // clamped to the options
  void SetValueWithoutNotify(int value);
  DropdownEvent& OnValueChanged() { return _onValueChanged; }

  Text* CaptionText() const { return _caption.Get(); }
  void SetCaptionText(Text* caption);
  const ListStyle& Style() const { return _style; }
  void SetStyle(const ListStyle& style) { _style = style; }

  void Show();
  void Hide();
  bool IsExpanded() const { return _list.Get() != nullptr; }
  // The row of option `index` while the list is open, or null.
  SceneObject* ItemObject(int index) const;
  // Scrolls the open list so the row of option `index` shows.
  void ScrollToItem(int index);

  void OnPointerClick(PointerEventData& data) override;
  void OnDisable() override;

 private:
  int Clamp(int value) const;
  void RefreshShownValue();
  // Makes the list's rows inside `content`.
  void MakeItems(SceneObject& content);
  // The root canvas the dropdown is drawn on, or null.
  Canvas* RootCanvas() const;

  std::vector<OptionData> _options;
  int _value = 0;
  ComponentHandle<Text> _caption;
  ListStyle _style{};
  ObjectHandle _list;  // the root of the open list (its canvas), or none
  ComponentHandle<ScrollRect> _listScroll;
  std::vector<ObjectHandle> _items;  // the open list's rows, by option
  DropdownEvent _onValueChanged;
};

}  // namespace hs
