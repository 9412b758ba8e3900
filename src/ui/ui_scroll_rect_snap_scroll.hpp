#pragma once
// Turns a scroll view whose content holds one child per page into a pager (the tutorial, the
// shop): it lays the pages out side by side, glides the content to a page when a drag ends,
// turns a quick flick into a page step, and keeps a previous-page and a next-page button
// enabled or disabled at the ends.
//
// Set-up, once, at Awake (pages added later are not seen): the scroll view, its rect, its
// content and the content's child count are taken from this object; the paging axis is the one
// scroll direction enabled (both or neither: logged, horizontal). Page layout in whole units:
// S = the view's width (height) truncated, the content S x pages long with its anchored position
// at half that, page i at S / 2 - total / 2 + i S (vertical: total / 2 - S / 2 - i S), and the
// content position that centres page i the negation of that. Then LerpToPage(StartPage) and
// ButtonPageCheck.
//
// Glide, each frame while one is on: the content moves min(DecelerationRate x frame time, 1) of
// the way to the page (game time: a paused game holds a glide, which goes on once it runs) and
// lands on it, the scroll view stopped, once within half a unit.
//
// Drags (through the scroll view's object): begin stops a glide and notes the unscaled time and
// content position (so a drag that ends without moving glides to the nearest page); the first
// movement notes them again; the end measures D along the axis (leftward and upward positive):
// within FastSwipeThresholdTime seconds and FastSwipeThresholdDistance < |D| < the page size it
// is a flick, a page towards D; otherwise the nearest page. The scroll view's inertia stops
// there: the glide moves the content from then on. (Give the scroll view Unrestricted movement:
// the pager keeps the content on its pages, and an elastic edge would pull at the first and
// last page, whose place is a whole number of units.)
//
// Every page index is clamped to 0 .. pages - 1, SetPageNoAnimation included; a pager with no
// pages does nothing. ButtonPageCheck sets both buttons (when both are set): not interactable
// at their end with their image at ChildFadeAmount alpha, else interactable at alpha 1; a
// missing image only skips its fade. The page-step operations play the button click.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "host/ui/event_handlers.hpp"
#include "util/vector.hpp"

namespace hs {

class Button;
class Image;
class RectTransform;
class ScrollRect;

class UIScrollRectSnapScroll : public Component,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
 public:
  struct Config {
    int startPage = 0;
    float fastSwipeThresholdTime = 20.0f;   // seconds
    int fastSwipeThresholdDistance = 3;     // canvas units
    float decelerationRate = 25.0f;         // per second
    float childFadeAmount = 0.6f;           // alpha of a disabled page button's image
    Button* previousPageButton = nullptr;
    Button* nextPageButton = nullptr;
    Image* previousPageButtonChildImage = nullptr;
    Image* nextPageButtonChildImage = nullptr;
  };

  UIScrollRectSnapScroll() : UIScrollRectSnapScroll(Config{}) {}
  explicit UIScrollRectSnapScroll(Config config);

  int CurrentPage() const { return _currentPage; }
  int PageCount() const { return _pageCount; }
  bool Horizontal() const { return _horizontal; }
  bool Lerping() const { return _lerp; }
  // The content position that shows page i, for each i.
  const std::vector<Vector2>& PagePositions() const { return _pagePositionList; }

  void LerpToPage(int index);
  void ButtonPageCheck();
  void NextPage();
  void PreviousPage();
  void SetPage(int index);
  void SetPageNoAnimation(int index);
  void FirstPage();
  void LastPage();
  bool OnFirstPage() const { return _currentPage == 0; }
  bool OnLastPage() const { return _currentPage + 1 == _pageCount; }
  int GetNearestPage() const;

  void Awake() override;
  void Update() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  void SetPagePositions();
  Vector2 ContentPosition() const;
  static void SetButton(Button* button, Image* image, bool interactable, float alpha);
  static void PlayClick();

  int _startPage;
  float _fastSwipeThresholdTime;
  int _fastSwipeThresholdDistance;
  float _decelerationRate;
  ComponentHandle<Button> _previousPageButton;
  ComponentHandle<Button> _nextPageButton;
  ComponentHandle<Image> _previousPageButtonChildImage;
  ComponentHandle<Image> _nextPageButtonChildImage;
  float _childFadeAmount;
  int _fastSwipeThresholdMaxLimit = 0;
  ComponentHandle<ScrollRect> _scrollRect;
  RectTransform* _scrollRectRect = nullptr;
  RectTransform* _containerRect = nullptr;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  Vector2 _lerpTo{};
  std::vector<Vector2> _pagePositionList;
  bool _dragging = false;
  float _timeStamp = 0.0f;
  Vector2 _startPosition{};
};

}  // namespace hs
