/*
 * Pages a scroll view one child at a time. Awake lays the pages out and stores, for each, the
 * content position that brings it into view. LerpToPage then picks a target from that list and
 * raises _lerp, and Update glides the content there over the following frames. A drag lowers _lerp
 * so the content follows the pointer, and OnEndDrag starts a new glide to the next, previous or
 * nearest page.
 */
#include "ui/ui_scroll_rect_snap_scroll.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/audio_controller.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/scroll_rect.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

UIScrollRectSnapScroll::UIScrollRectSnapScroll(Config config)
    : _startPage(config.startPage),
      _fastSwipeThresholdTime(config.fastSwipeThresholdTime),
      _fastSwipeThresholdDistance(config.fastSwipeThresholdDistance),
      _decelerationRate(config.decelerationRate),
      _previousPageButton(config.previousPageButton),
      _nextPageButton(config.nextPageButton),
      _previousPageButtonChildImage(config.previousPageButtonChildImage),
      _nextPageButtonChildImage(config.nextPageButtonChildImage),
      _childFadeAmount(config.childFadeAmount) {}

void UIScrollRectSnapScroll::Awake() {
  ScrollRect* scroll = Object().GetComponent<ScrollRect>();
  _scrollRect = ComponentHandle<ScrollRect>(scroll);
  _scrollRectRect = Object().Rect();
  _containerRect = scroll != nullptr ? scroll->Content() : nullptr;
  // Update tests _containerRect again because it still runs after this early return.
  if (scroll == nullptr || _scrollRectRect == nullptr || _containerRect == nullptr) {
    Debug::LogError("UIScrollRectSnapScroll: \"" + Object().Name() +
                        "\" needs a scroll view with a content rect; it does not page.",
                    Object());
    return;
  }
  _pageCount = _containerRect->Object().ChildCount();
  // Equal flags mean both directions are on or both are off; either way the pager falls back to
  // horizontal.
  if (scroll->Horizontal() == scroll->Vertical()) {
    Debug::Log("Do not set both horizontal and vertical direction, choose only one. Defaulting "
               "to horizontal.");
    _horizontal = true;
  } else {
    _horizontal = scroll->Horizontal();
  }
  _lerp = false;
  SetPagePositions();
  // This needs the list built by SetPagePositions. The start page is glided to, not jumped to, and
  // an out-of-range setting is clamped.
  LerpToPage(_startPage);
  ButtonPageCheck();
}

// Places the pages side by side around the content's centre. With a view 800 wide and 3 pages,
// total is 2400, the pages sit at x = -800, 0 and 800, and the stored content positions are 800, 0
// and -800. Vertically, page 0 is at the top: the pages sit at y = 800, 0 and -800, and the signs
// of the stored positions flip too.
void UIScrollRectSnapScroll::SetPagePositions() {
  const Vector2 viewSize = _scrollRectRect->Size();
  const int size = static_cast<int>(_horizontal ? viewSize.x : viewSize.y);
  // A drag as long as a whole page or longer does not count as a fast swipe; OnEndDrag then
  // settles on the nearest page.
  _fastSwipeThresholdMaxLimit = size;
  const int total = _pageCount * size;
  if (_horizontal) {
    _containerRect->SetSizeDelta({static_cast<float>(total), 0.0f});
    _containerRect->SetAnchoredPosition({static_cast<float>(total / 2), 0.0f});
  } else {
    _containerRect->SetSizeDelta({0.0f, static_cast<float>(total)});
    _containerRect->SetAnchoredPosition({0.0f, static_cast<float>(total / 2)});
  }
  _pagePositionList.clear();
  const SceneObject& container = _containerRect->Object();
  for (int i = 0; i < _pageCount; ++i) {
    const float along = _horizontal ? static_cast<float>(size / 2 - total / 2 + i * size)
                                    : static_cast<float>(total / 2 - size / 2 - i * size);
    const Vector2 position = _horizontal ? Vector2{along, 0.0f} : Vector2{0.0f, along};
    if (RectTransform* page = container.GetChild(i)->Rect()) page->SetAnchoredPosition(position);
    // Shifting the content by the opposite of a page's offset brings that page into view. The
    // entry is added even when the child has no rect, so list indices keep matching page indices.
    _pagePositionList.push_back(-position);
  }
}

Vector2 UIScrollRectSnapScroll::ContentPosition() const {
  return _containerRect != nullptr ? _containerRect->AnchoredPosition() : Vector2{};
}

void UIScrollRectSnapScroll::LerpToPage(int index) {
  if (_pageCount <= 0) return;
  // Clamping lets callers step past either end: with 3 pages, a request for 3 gives page 2 and a
  // request for -1 gives page 0.
  index = std::clamp(index, 0, _pageCount - 1);
  _lerpTo = _pagePositionList[static_cast<std::size_t>(index)];
  _lerp = true;
  // The page changes at once, before the glide arrives, so a second press during the glide steps
  // on from the target and ButtonPageCheck can run straight after this call.
  _currentPage = index;
}

void UIScrollRectSnapScroll::SetButton(Button* button, Image* image, bool interactable,
                                       float alpha) {
  button->SetInteractable(interactable);
  if (image != nullptr) UITweens::Alpha(*image, alpha, 0.0f).SetUpdate(true);
}

void UIScrollRectSnapScroll::ButtonPageCheck() {
  Button* previous = _previousPageButton.Get();
  Button* next = _nextPageButton.Get();
  // The buttons are handled as a pair: if either is missing, neither is updated.
  if (previous == nullptr || next == nullptr) return;
  const bool first = _currentPage == 0;
  SetButton(previous, _previousPageButtonChildImage.Get(), !first, first ? _childFadeAmount : 1.0f);
  const bool last = _currentPage + 1 >= _pageCount;
  SetButton(next, _nextPageButtonChildImage.Get(), !last, last ? _childFadeAmount : 1.0f);
}

void UIScrollRectSnapScroll::PlayClick() {
  if (AudioController::Instance != nullptr) {
    AudioController::Instance->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
  }
}

void UIScrollRectSnapScroll::NextPage() {
  PlayClick();
  LerpToPage(_currentPage + 1);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::PreviousPage() {
  PlayClick();
  LerpToPage(_currentPage - 1);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::SetPage(int index) {
  PlayClick();
  LerpToPage(index);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::SetPageNoAnimation(int index) {
  PlayClick();
  if (_pageCount <= 0) return;
  _currentPage = std::clamp(index, 0, _pageCount - 1);
  _containerRect->SetAnchoredPosition(_pagePositionList[static_cast<std::size_t>(_currentPage)]);
  // A glide still running would otherwise pull the content back to its old target on the next
  // Update.
  _lerp = false;
  if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVelocity({});
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::FirstPage() {
  LerpToPage(0);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::LastPage() {
  // One past the last index, which LerpToPage clamps to the last page.
  LerpToPage(_pageCount);
  ButtonPageCheck();
}

int UIScrollRectSnapScroll::GetNearestPage() const {
  const Vector2 at = ContentPosition();
  int nearest = _currentPage;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < _pagePositionList.size(); ++i) {
    // Squared distances order the pages just as real ones would, without a square root. The strict
    // comparison below keeps the lower index on a tie, and an empty list returns the current page.
    const float d = (_pagePositionList[i] - at).SqrMagnitude();
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

void UIScrollRectSnapScroll::Update() {
  if (!_lerp || _containerRect == nullptr) return;
  // Covers a share of the remaining distance each frame. At a rate of 10 and a frame of 0.02 s, t
  // is 0.2, so 800 units left become 640. The cap at 1 stops a long frame from overshooting the
  // target.
  const float t = std::min(_decelerationRate * GetTime().DeltaTime(), 1.0f);
  const Vector2 position = Vector2::Lerp(ContentPosition(), _lerpTo, t);
  _containerRect->SetAnchoredPosition(position);
  // The limit is squared, so the glide ends within half a unit of the target. The steps shrink as
  // the target nears, so the last bit is set exactly and leftover scroll velocity is cleared.
  if ((position - _lerpTo).SqrMagnitude() < 0.25f) {
    _containerRect->SetAnchoredPosition(_lerpTo);
    _lerp = false;
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVelocity({});
  }
}

void UIScrollRectSnapScroll::OnBeginDrag(PointerEventData& /*data*/) {
  _dragging = false;
  // Stops a running glide, which would otherwise fight the pointer for the content's position.
  _lerp = false;
  // A drag that ends without moving measures from here.
  _timeStamp = static_cast<float>(GetTime().UnscaledTime());
  _startPosition = ContentPosition();
}

void UIScrollRectSnapScroll::OnDrag(PointerEventData& /*data*/) {
  // Only the first move of a drag gets past this, so swipe time and distance are measured from
  // that move and not from the later ones.
  if (_dragging) return;
  _dragging = true;
  _timeStamp = static_cast<float>(GetTime().UnscaledTime());
  _startPosition = ContentPosition();
}

void UIScrollRectSnapScroll::OnEndDrag(PointerEventData& /*data*/) {
  if (_pageCount <= 0) return;
  const Vector2 at = ContentPosition();
  // The sign is chosen so that a positive d means forward on both axes: the content moves left
  // towards later pages when horizontal and up when vertical. A horizontal drag from 800 to 650
  // gives 150.
  const float d = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
  const float held = static_cast<float>(GetTime().UnscaledTime()) - _timeStamp;
  const float size = std::fabs(d);
  // A fast swipe must be short in time, longer than the distance threshold and shorter than one
  // page. It then turns one page whatever its length, through the same handlers as the buttons, so
  // it also plays the click.
  if (held < _fastSwipeThresholdTime && size > static_cast<float>(_fastSwipeThresholdDistance) &&
      size < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
    if (d > 0.0f) {
      NextPage();
    } else {
      PreviousPage();
    }
  } else {
    LerpToPage(GetNearestPage());
  }
  // The glide takes over from the scroll view's inertia, which would otherwise keep pushing
  // the content past the page while the glide pulls it back.
  if (ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
  _dragging = false;
}

}  // namespace hs
