/*
 * Keeps an option list with a chosen index and builds a temporary pop-up from ordinary UI objects
 * to change it. The setters funnel through SetValueWithoutNotify, which clamps the index and
 * redraws the caption; SetValue adds the change event. A click runs Show, which builds canvas,
 * blocker, scroll view and rows, then stores handles to them. A row's click goes through SetValue
 * and then Hide, while the blocker's goes straight to Hide. The list counts as open for as long as
 * the root handle resolves.
 */
#include "host/ui/dropdown.hpp"

#include <algorithm>
#include <string>

#include "host/core/engine.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/ui/scroll_rect.hpp"
#include "host/ui/text.hpp"

namespace hs {

namespace {

// The size is relative to the stretched anchors: an inset of 6 takes 12 off both width and height.
RectLayout Stretch(float inset = 0.0f) {
  return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-2.0f * inset, -2.0f * inset}};
}

// A rect hanging from the top edge of its parent, `height` tall, `top` below that edge.
RectLayout Row(float top, float height) {
  // Y points up, so a distance down from the top edge is negated: with rows 40 tall, row 2 sits at
  // -80.
  return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
          .anchoredPosition = {0, -top}, .sizeDelta = {0, height}};
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
  _options = std::move(options);
  // Fits the old index to the new options and redraws the caption without raising the event, even
  // if the index had to move.
  SetValueWithoutNotify(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& captions) {
  for (const std::string& caption : captions) _options.push_back({caption});
  SetValueWithoutNotify(_value);
}

void Dropdown::ClearOptions() {
  _options.clear();
  SetValueWithoutNotify(0);
}

int Dropdown::Clamp(int value) const {
  // The empty case comes first because std::clamp needs its upper bound, here -1, not to lie below
  // the lower. With four options, 9 becomes 3.
  return _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetValue(int value) {
  const int clamped = Clamp(value);
  // Compares after clamping, so an out-of-range request that lands on the current index raises no
  // event; the caption is still redrawn.
  if (clamped == _value) {
    RefreshShownValue();
    return;
  }
  // The value is stored before the listeners run, so they read the new one from Value().
  SetValueWithoutNotify(clamped);
  _onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
  _value = Clamp(value);
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
  _caption = ComponentHandle<Text>(caption);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = _caption.Get()) {
    // Indexing relies on the setters having clamped _value to the current options; with no options
    // the caption is emptied.
    caption->SetText(_options.empty() ? std::string_view() : std::string_view(_options[_value].text));
  }
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::OnDisable() {
  // The list is built under an object of its own, not below the dropdown, so it has to be closed
  // explicitly here.
  Selectable::OnDisable();
  Hide();
}

Canvas* Dropdown::RootCanvas() const {
  Canvas* found = nullptr;
  for (const SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
    // Keeps overwriting on the way up, so the topmost canvas wins over nested ones.
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  }
  return found;
}

void Dropdown::Show() {
  // An open list is left as it is, and an empty one is not opened, which also guarantees the row
  // clamp below a valid upper bound.
  if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || _options.empty()) return;
  const Canvas* own = RootCanvas();
  const RectTransform* rect = Object().Rect();
  if (own == nullptr || rect == nullptr) return;
  Engine& engine = GetEngine();
  Engine::BuildScope scope(engine);

  // A canvas of its own above every other, scaled like the dropdown's.
  SceneObject& root = engine.CreateObject("Dropdown List Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetSortingOrder(kListSortingOrder);
  if (const CanvasScaler* scaler = own->Object().GetComponent<CanvasScaler>()) {
    auto& copy = root.AddComponent<CanvasScaler>();
    copy.SetUiScaleMode(scaler->UiScaleMode());
    copy.SetReferenceResolution(scaler->ReferenceResolution());
    copy.SetMatchWidthOrHeight(scaler->MatchWidthOrHeight());
    copy.SetScaleFactor(scaler->ScaleFactor());
    copy.SetEnabled(scaler->Enabled());
  }
  // The factor read below converts screen pixels to canvas units, so the copied settings must be
  // applied first.
  canvas.Refresh();

  // Made before the list so that the list, a later sibling, lies over it. The image is fully
  // transparent and is there to be hit by pointers.
  RectTransform& blocker = RectTransform::Create(root, "Blocker", Stretch());
  blocker.Object().AddComponent<Image>().SetColor(Color(0, 0, 0, 0));
  blocker.Object().AddComponent<Button>().OnClick().AddListener([this] { Hide(); });

  // As wide as the dropdown, below it when it fits, above it otherwise.
  const DrawRect screen = rect->ScreenRect();
  const float scale = canvas.ScaleFactor();
  // Three options with visibleItems at 6 give a list three rows tall, not one with blank space.
  const int rows = std::clamp(_style.visibleItems, 1, static_cast<int>(_options.size()));
  const float height = static_cast<float>(rows) * _style.itemHeight + 2.0f * _style.padding;
  // Height is in canvas units and screen in pixels. Six rows of 40 plus padding of 6 at both ends
  // make 252; at scale 2 the list needs 504 pixels under the dropdown's bottom edge.
  const bool below = screen.y - height * scale >= 0.0f;
  // The pivot is on the edge that touches the dropdown: the list's top when it opens below, its
  // bottom when above. Dividing the width by the scale makes it match the dropdown on screen.
  RectTransform& list = RectTransform::Create(
      root, "Dropdown List",
      {.pivot = {0.5f, below ? 1.0f : 0.0f}, .sizeDelta = {screen.width / scale, height}});
  list.SetPosition({screen.x + screen.width * 0.5f, below ? screen.y : screen.YMax(), 0.0f});
  Image& panel = list.Object().AddComponent<Image>();
  panel.SetSprite(_style.panelSprite);
  panel.SetColor(_style.panelColor);
  panel.SetType(Image::Type::Sliced);
  panel.SetPixelsPerUnitMultiplier(_style.pixelsPerUnitMultiplier);
  ScrollRect& scroll = list.Object().AddComponent<ScrollRect>();
  RectTransform& viewport = RectTransform::Create(list.Object(), "Viewport", Stretch(_style.padding));
  viewport.Object().AddComponent<RectMask2D>();
  // Tall enough for every option, not just the visible rows; the excess over the viewport is what
  // scrolls.
  RectTransform& content = RectTransform::Create(
      viewport.Object(), "Content",
      Row(0.0f, static_cast<float>(_options.size()) * _style.itemHeight));
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(false);
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  scroll.SetScrollSensitivity(_style.itemHeight);
  MakeItems(content.Object());

  // From here IsExpanded() is true. The scroll handle must be set before ScrollToItem, which does
  // nothing without it.
  _list = ObjectHandle(&root);
  _listScroll = ComponentHandle<ScrollRect>(&scroll);
  ScrollToItem(_value);
}

void Dropdown::MakeItems(SceneObject& content) {
  _items.clear();
  const float h = _style.itemHeight;
  for (std::size_t i = 0; i < _options.size(); ++i) {
    const int index = static_cast<int>(i);
    RectTransform& row =
        RectTransform::Create(content, "Item " + std::to_string(index), Row(h * static_cast<float>(i), h));
    Image& back = row.Object().AddComponent<Image>();
    back.SetSprite(_style.itemSprite);
    back.SetColor(_style.itemColor);
    back.SetType(Image::Type::Sliced);
    back.SetPixelsPerUnitMultiplier(_style.pixelsPerUnitMultiplier);
    // The index is captured by value since the loop moves on. SetValue comes before Hide, so value
    // listeners run before the row's list is taken down.
    row.Object().AddComponent<Button>().OnClick().AddListener([this, index] {
      SetValue(index);
      Hide();
    });
    // With rows 40 tall the mark is 20 square, anchored 20 from the left. The label then starts at
    // 40 and is 50 narrower than the row, which leaves 10 free on the right.
    const float mark = h * 0.5f;
    Image& check = RectTransform::Create(row.Object(), "Item Checkmark",
                                         {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f},
                                          .anchoredPosition = {mark, 0}, .sizeDelta = {mark, mark}})
                       .Object()
                       .AddComponent<Image>();
    check.SetSprite(_style.checkSprite);
    check.SetColor(_style.checkColor);
    check.SetPreserveAspect(true);
    check.SetRaycastTarget(false);
    check.SetEnabled(index == _value);
    RectTransform& labelRect = RectTransform::Create(
        row.Object(), "Item Label",
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f},
         .anchoredPosition = {h, 0}, .sizeDelta = {-h - mark * 0.5f, 0}});
    Text& label = labelRect.Object().AddComponent<Text>();
    label.SetText(_options[i].text);
    label.SetFontSize(_style.fontSize);
    label.SetColor(_style.textColor);
    label.SetAlignment(TextAlignment::MiddleLeft);
    label.SetWordWrapping(false);
    label.SetRichText(false);
    _items.push_back(row.Object().Handle());
  }
}

void Dropdown::Hide() {
  // The members are cleared before the objects are touched, so IsExpanded() is already false
  // during deactivation and a nested or repeated Hide returns early.
  SceneObject* root = _list.Get();
  _list = ObjectHandle();
  _listScroll = ComponentHandle<ScrollRect>();
  _items.clear();
  if (root == nullptr) return;
  root->SetActive(false);  // gone from this frame's pointers and picture at once
  root->GetEngine().Destroy(*root);
}

SceneObject* Dropdown::ItemObject(int index) const {
  if (!IsExpanded() || index < 0 || static_cast<std::size_t>(index) >= _items.size()) return nullptr;
  return _items[static_cast<std::size_t>(index)].Get();
}

void Dropdown::ScrollToItem(int index) {
  ScrollRect* scroll = _listScroll.Get();
  if (scroll == nullptr || _options.empty()) return;
  const int count = static_cast<int>(_options.size());
  const int rows = std::clamp(_style.visibleItems, 1, count);
  // Everything fits, and the division below would have a divisor of zero.
  if (count <= rows) return;
  // The row as near the middle of the view as the ends allow.
  const int first = std::clamp(index - rows / 2, 0, count - rows);
  scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(first) /
                                                   static_cast<float>(count - rows));
}

}  // namespace hs
