/*
 * Decides which screen may follow which. A stack holds the open screens above a permanent Display
 * entry, and _activeUI mirrors its top. A display request tests _activeUI, checks that the screens
 * it needs exist, hides those being replaced and then calls the target's Display; UIHide instead
 * chooses what closing means for the active screen. PushUI and PopUI only keep the record of what
 * is open and move nothing on screen. Awake must run before any request, since it lays the base
 * entry.
 */
#include "ui/ui_controller.hpp"

#include <algorithm>
#include <string>

#include "host/ui/button.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/rect_transform.hpp"
#include "progression/save_game_controller.hpp"
#include "ui/ui_animator.hpp"
#include "ui/ui_confirm.hpp"
#include "ui/ui_info.hpp"
#include "ui/ui_screen.hpp"

namespace hs {

namespace {

using UIType = UIController::UIType;

bool In(UIType type, std::initializer_list<UIType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The screens whose own buttons close them: neither Back nor a background tap does.
constexpr std::initializer_list<UIType> kClosedByOwnButtons = {
    UIType::Pause, UIType::GameContinue, UIType::GameOver, UIType::Tutorial, UIType::RateGame};

void RefuseDisplay() {
  Debug::Log(UIController::kDisplayNotImplemented);
}

}  // namespace

UIController::UIController() : UIController(Config{}) {}

UIController::UIController(Config config) : _config(config) {}

// The enum value is the index, so the names must stay in enum order. If kUITypeCount grows without
// a new name, the last entries become empty strings and not "Unknown", which is returned only for
// values outside the table.
std::string_view UIController::UITypeName(UIType type) {
  static constexpr std::string_view kNames[kUITypeCount] = {
      "Display", "Game",         "MainMenu", "Options",  "Credits",  "Shop",    "Mission",
      "Pause",   "GameContinue", "GameOver", "Tutorial", "RateGame", "Confirm", "Info"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::string_view("Unknown");
}

// The Display slot stays empty on purpose: that entry is only the floor of the stack.
// Screen(UIType::Display) is therefore null, and NeedScreens must not be asked for it.
void UIController::SetScreen(UIType type, UIScreen* screen) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= _screens.size() || type == UIType::Display) {
    Debug::LogError("UIController.SetScreen: no screen is shown for the base entry.");
    return;
  }
  _screens[index] = ComponentHandle<UIScreen>(screen);
}

UIScreen* UIController::Screen(UIType type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < _screens.size() ? _screens[index].Get() : nullptr;
}

RectTransform* UIController::UIBackgroundRect() const {
  SceneObject* background = _config.uiBackgroundGO.Get();
  return background != nullptr ? background->Rect() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void UIController::Awake() {
  // Only the controller that is the instance offers itself as the screen query and the run-end
  // screens, so a second one in the scene does not take over these roles.
  if (IsInstance()) {
    IGameScreenQuery::Provide();
    IRunEndScreens::Provide();
  }
  if (_config.hideAllExceptFirstUIOnLaunch) HideAllUIExceptFirstUI();
  // The controller may sit on the canvas object itself or above it.
  Canvas* canvas = Object().GetComponentInChildren<Canvas>(true);
  _uiCanvas = ComponentHandle<Canvas>(canvas);
  if (canvas != nullptr) {
    canvas->SetWorldCamera(Camera::Main(GetEngine()));
  } else {
    Debug::LogError("UIController: no canvas among its children; the screens cannot show.");
  }
  if (UIBackgroundRect() == nullptr) {
    Debug::LogError("UIController: the shared background needs an object with a rect.");
  }
  // The mask clips content that waits outside the canvas. A mask already on the canvas object is
  // reused and switched on, so no second one is added.
  if (_config.enableRectMask && canvas != nullptr) {
    RectMask2D* mask = canvas->Object().GetComponent<RectMask2D>();
    if (mask == nullptr) mask = &canvas->Object().AddComponent<RectMask2D>();
    mask->SetEnabled(true);
  }
  // The floor of the stack: PopUI refuses to remove it, so Top() has an entry to return after
  // every pop.
  PushUI(UIType::Display);
}

void UIController::Start() {
  const SaveGameController* saves = SaveGameController::Instance;
  if (saves != nullptr && saves->Hacked()) {
    if (hs::UIInfo* info = UIInfo()) {
      info->Hacked();
    } else {
      Debug::LogError(
          "UIController: the save file was edited, and there is no information dialog to say so.");
    }
  }
  if (_config.openFirstUIOnStart) StartRoutine(OpenFirstUIAfterFirstFrame());
}

// After every component's first frame, so that the world has readied the player before a run
// starts.
Routine UIController::OpenFirstUIAfterFirstFrame() {
  co_await WaitFrame{};
  OpenFirstUI();
}

void UIController::OpenFirstUI() {
  if (_config.firstUI == FirstUIType::Game) {
    DisplayUIGame();
  } else {
    DisplayUIMainMenu();
  }
}

void UIController::Update() {
  if (BackKeyClosesActiveUI()) UIHide();
}

bool UIController::BackKeyClosesActiveUI() const {
  // TODO(wire): also require that the ad controller's house banner is not showing
  // (AdController::CustomAdDisplaying) once the ad controller exists.
  if (!GetInput().BackPressed()) return false;
  // This platform has no Back key, so a report of one is ignored.
  if (_config.platform == RuntimePlatform::IPhonePlayer) return false;
  const SaveGameController* saves = SaveGameController::Instance;
  // An edited save switches the Back key off for the whole session as long as Hacked() holds, so
  // Back cannot dismiss the notice that Start asks for.
  if (saves != nullptr && saves->Hacked()) return false;
  return !In(_activeUI, kClosedByOwnButtons);
}

// ---------------------------------------------------------------------------------------------
// Stack and background

void UIController::PushUI(UIType activeUI) {
  // The old active screen must be saved before it is overwritten. With MainMenu active, pushing
  // Confirm gives _previousUI = MainMenu and _activeUI = Confirm.
  _previousUI = _activeUI;
  _uiStack.Push(activeUI);
  _activeUI = activeUI;
}

void UIController::PopUI() {
  if (_uiStack.Size() <= 1) {
    Debug::LogError(
        "UIController.PopUI: the base Display entry is never popped; a screen "
        "was hidden more often than it was displayed.");
    return;
  }
  // _previousUI is left alone here; it changes on a push only. After Confirm is popped off
  // MainMenu, _activeUI is MainMenu, _previouslyUsedUI is Confirm and _previousUI is still
  // MainMenu. Code that needs the screen under an overlay must therefore read _previousUI before
  // anything else is pushed.
  _previouslyUsedUI = _activeUI;
  _uiStack.Pop();
  _activeUI = _uiStack.Top();
}

// Hands the background to the screen that was active before the last push and makes it the first
// child, behind that screen's other children. Over the base entry there is no screen to hand it
// to, so it stays where it is. A screen missing from its slot leaves the background without a
// parent.
void UIController::SetUIBackgroundToPreviousUI() {
  if (_previousUI == UIType::Display) return;
  SceneObject* background = _config.uiBackgroundGO.Get();
  if (background == nullptr) return;
  if (UIScreen* screen = Screen(_previousUI)) {
    background->SetParent(&screen->Object(), true);
    background->SetAsFirstSibling();
    return;
  }
  Debug::Log(kBackgroundNotImplemented);
  background->SetParent(nullptr, true);
  background->SetAsFirstSibling();
}

void UIController::RemoveUIBackgroundButtonListeners() {
  SceneObject* background = _config.uiBackgroundGO.Get();
  if (background == nullptr) return;
  // The listeners stay registered; it is the Button component that is switched off.
  if (Button* button = background->GetComponent<Button>()) button->SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Instant placement and canvas

void UIController::HideAllUI() {
  // Works on the animators directly, so the stack and _activeUI do not change. This is placement
  // only, not a way to close screens.
  for (UIAnimator* animator : GetEngine().FindObjectsOfType<UIAnimator>(true)) animator->HideUI();
}

void UIController::HideAllUIExceptFirstUI() {
  HideAllUI();
  const UIType first = _config.firstUI == FirstUIType::Game ? UIType::Game : UIType::MainMenu;
  UIScreen* screen = Screen(first);
  if (screen == nullptr) return;
  // The first screen is put in place but not pushed. It becomes the active screen only when
  // OpenFirstUI requests it, which is why that request still finds Display on top at launch.
  if (UIAnimator* animator = screen->Object().GetComponent<UIAnimator>()) animator->DisplayUI();
}

void UIController::HideAllUIExceptFirstUIOnLaunch() {
  if (_config.hideAllExceptFirstUIOnLaunch) HideAllUIExceptFirstUI();
}

void UIController::SetDeviceOrientation(DeviceOrientationType type) {
  _config.deviceOrientationType = type;
  if (type == DeviceOrientationType::Portrait) {
    SetCanvasScalerReferenceResolution(480, 320);
  } else {
    SetCanvasScalerReferenceResolution(320, 480);
  }
}

void UIController::SetCanvasScalerReferenceResolution(int width, int height) {
  CanvasScaler* scaler = Object().GetComponentInChildren<CanvasScaler>(true);
  if (scaler == nullptr) {
    Debug::LogWarning("UIController: no canvas scaler among its children.");
    return;
  }
  // The reference resolution counts only in this mode, so the mode is set along with it.
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({static_cast<float>(width), static_cast<float>(height)});
  // Halfway between matching the width and matching the height, so both weigh the same.
  scaler->SetMatchWidthOrHeight(0.5f);
}

// ---------------------------------------------------------------------------------------------
// Screen requests

bool UIController::NeedScreens(std::initializer_list<UIType> types) const {
  // Stops at the first missing screen, so one refused request logs one message. Callers run this
  // before they hide anything; checking later could close the current screen with no other to
  // follow.
  for (UIType type : types) {
    if (Screen(type) == nullptr) {
      RefuseDisplay();
      return false;
    }
  }
  return true;
}

void UIController::Click() const {
  UIScreen::Click();
}

void UIController::DisplayScreen(UIType type, bool background) const {
  if (UIScreen* screen = Screen(type)) screen->Display(background);
}

void UIController::HideScreen(UIType type, bool background) const {
  if (UIScreen* screen = Screen(type)) screen->Hide(background);
}

void UIController::DisplayUIGame() {
  Click();
  // Each case names the screens it will touch. From the base entry there is nothing to hide, while
  // the other accepted screens must close before Game opens.
  switch (_activeUI) {
    case UIType::Display:
      if (!NeedScreens({UIType::Game})) return;
      break;
    case UIType::MainMenu:
    case UIType::GameContinue:
    case UIType::GameOver: {
      const UIType current = _activeUI;
      if (!NeedScreens({current, UIType::Game})) return;
      // GameContinue and GameOver lie over the shared background and take it away with them; the
      // main menu was displayed without it, so it passes false.
      HideScreen(current, current != UIType::MainMenu);
      break;
    }
    default:
      RefuseDisplay();
      return;
  }
  DisplayScreen(UIType::Game, false);
}

void UIController::DisplayUIMainMenu() {
  Click();
  switch (_activeUI) {
    case UIType::Display:
      if (!NeedScreens({UIType::MainMenu})) return;
      break;
    case UIType::Options:
      if (!NeedScreens({UIType::Options, UIType::MainMenu})) return;
      HideScreen(UIType::Options, false);
      break;
    case UIType::Pause:
    case UIType::GameOver: {
      const UIType overlay = _activeUI;
      if (!NeedScreens({overlay, UIType::Game, UIType::MainMenu})) return;
      // The overlay closes first because it lies above Game, and it takes the background. Game
      // then closes without one.
      HideScreen(overlay, true);
      HideScreen(UIType::Game, false);
      break;
    }
    // The information dialog keeps its place: the request ends without the log message, for
    // instance when the launch request arrives while the dialog is open.
    case UIType::Info:
      return;
    default:
      RefuseDisplay();
      return;
  }
  DisplayScreen(UIType::MainMenu, false);
}

// The menu's full screens: only from the main menu, which they replace.
void UIController::DisplayFromMainMenu(UIType target) {
  Click();
  // The active screen is tested before the slots, so a request from elsewhere is refused even when
  // the target exists.
  if (_activeUI != UIType::MainMenu) return RefuseDisplay();
  if (!NeedScreens({UIType::MainMenu, target})) return;
  HideScreen(UIType::MainMenu, false);
  DisplayScreen(target, false);
}

void UIController::DisplayUIOptions() {
  DisplayFromMainMenu(UIType::Options);
}
void UIController::DisplayUICredits() {
  DisplayFromMainMenu(UIType::Credits);
}
void UIController::DisplayUIShop() {
  DisplayFromMainMenu(UIType::Shop);
}
void UIController::DisplayUIMission() {
  DisplayFromMainMenu(UIType::Mission);
}

void UIController::DisplayUIPause() {
  Click();
  if (_activeUI != UIType::Game) return RefuseDisplay();
  // Game is not hidden: it stays in the stack under the overlay, so closing the overlay makes it
  // active again.
  if (NeedScreens({UIType::Pause})) DisplayScreen(UIType::Pause, true);
}

void UIController::DisplayUIGameContinue() {
  Click();
  if (_activeUI != UIType::Game) return RefuseDisplay();
  if (NeedScreens({UIType::GameContinue})) DisplayScreen(UIType::GameContinue, true);
}

void UIController::ShowRunEndScreen() {
  const UIScreen* offer = Screen(UIType::GameContinue);
  // A missing offer screen counts as no offer, so the run still ends on GameOver and is not
  // refused. The click comes from whichever request is chosen, so none is played here.
  if (offer != nullptr && offer->OffersContinue()) {
    DisplayUIGameContinue();
  } else {
    DisplayUIGameOver();
  }
}

void UIController::DisplayUIGameOver() {
  Click();
  if (_activeUI != UIType::Game) return RefuseDisplay();
  if (NeedScreens({UIType::GameOver})) DisplayScreen(UIType::GameOver, true);
}

void UIController::DisplayUITutorial() {
  if (_activeUI != UIType::Game) return RefuseDisplay();
  if (NeedScreens({UIType::Tutorial})) DisplayScreen(UIType::Tutorial, true);
}

void UIController::DisplayUIRateGame() {
  if (!In(_activeUI, {UIType::MainMenu, UIType::Credits, UIType::GameOver})) {
    return RefuseDisplay();
  }
  if (NeedScreens({UIType::RateGame})) DisplayScreen(UIType::RateGame, true);
}

void UIController::DisplayUIConfirm() {
  // Overlays other than GameOver are left out, so this dialog cannot open over Pause, over Info or
  // over itself. No click is played here, as most openers in UIConfirm play their own first.
  if (!In(_activeUI, {UIType::Game, UIType::MainMenu, UIType::Options, UIType::Credits,
                      UIType::Shop, UIType::Mission, UIType::GameOver})) {
    return RefuseDisplay();
  }
  if (NeedScreens({UIType::Confirm})) DisplayScreen(UIType::Confirm, true);
}

void UIController::DisplayUIInfo() {
  Click();
  // An open question is not covered, and this case returns without the log message that other
  // refused screens cause. Display is accepted below, so the dialog can also open before the first
  // screen does.
  if (_activeUI == UIType::Confirm) return;
  if (!In(_activeUI, {UIType::Display, UIType::Game, UIType::MainMenu, UIType::Options,
                      UIType::Credits, UIType::Shop, UIType::GameOver})) {
    return RefuseDisplay();
  }
  if (NeedScreens({UIType::Info})) DisplayScreen(UIType::Info, true);
}

// ---------------------------------------------------------------------------------------------
// Closing

void UIController::HideStackedOverlay(UIType type, std::initializer_list<UIType> overlays) {
  if (!NeedScreens({type})) return;
  // The background may go only if the screen underneath does not use it. RateGame over GameOver
  // finds GameOver in the list and passes false, so the background stays; over MainMenu it passes
  // true and the background goes. This relies on _previousUI still naming the screen below.
  HideScreen(type, !In(_previousUI, overlays));
}

void UIController::UIHide() {
  // Tested before the click, so a disabled UIHide makes no sound either.
  if (!_uiHideEnabled) return;
  Click();
  switch (_activeUI) {
    case UIType::Game:
      // The Back key pauses a run.
      if (NeedScreens({UIType::Pause})) DisplayScreen(UIType::Pause, true);
      break;
    case UIType::MainMenu:
      // Back on the main menu asks "Exit Game".
      if (!NeedScreens({UIType::Confirm})) break;
      // QuitApplication writes the question and then asks for the dialog. Without a UIConfirm to
      // call, the plain request shows the confirm screen with the texts it already has.
      if (hs::UIConfirm* confirm = UIConfirm()) {
        confirm->QuitApplication();
      } else {
        DisplayUIConfirm();
      }
      break;
    case UIType::Options:
    case UIType::Credits:
    case UIType::Shop:
    case UIType::Mission: {
      const UIType current = _activeUI;
      // Both screens are checked first, so a missing main menu leaves the current screen open.
      if (!NeedScreens({current, UIType::MainMenu})) return;
      HideScreen(current, false);
      DisplayScreen(UIType::MainMenu, false);
      break;
    }
    // Back and background taps are filtered out earlier for these three, as for GameOver and
    // RateGame below, so these cases serve direct calls to UIHide. Game lies underneath and needs
    // no new request.
    case UIType::Pause:
    case UIType::GameContinue:
    case UIType::Tutorial:
      if (NeedScreens({_activeUI})) HideScreen(_activeUI, true);
      break;
    // Leaving GameOver starts from a fresh Game request, which also closes GameOver and its
    // background.
    case UIType::GameOver:
      DisplayUIGame();
      break;
    case UIType::RateGame:
      HideStackedOverlay(UIType::RateGame, {UIType::Pause, UIType::GameOver, UIType::Tutorial,
                                            UIType::Confirm, UIType::Info});
      break;
    case UIType::Confirm:
      HideStackedOverlay(UIType::Confirm, {UIType::Pause, UIType::GameOver, UIType::Tutorial,
                                           UIType::RateGame, UIType::Info});
      break;
    case UIType::Info:
      HideStackedOverlay(UIType::Info, {UIType::Pause, UIType::GameOver, UIType::Tutorial,
                                        UIType::RateGame, UIType::Confirm});
      break;
    // Only the base entry is left, so there is nothing to close.
    case UIType::Display:
      Debug::Log(kHideNotImplemented);
      break;
  }
}

void UIController::UIBackground() {
  // Shares its list with the Back key, so a screen added there ignores both.
  if (!In(_activeUI, kClosedByOwnButtons)) UIHide();
}

}  // namespace hs
