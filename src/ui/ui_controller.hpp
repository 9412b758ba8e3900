#pragma once
// Owns the game's screens: the stack of screen identifiers (its top is the active screen), the
// thirteen screen requests that decide which screen may follow which, the one "close" action per
// screen (UIHide: the Back key, taps on the shared dimmed background, close buttons), the shared
// background every overlay is shown over, and the canvas set-up.
//
// STACK. Created with one Display entry (no screen shown yet). Every screen Display pushes its
// type and every Hide pops once; ActiveUI() is always the top. The base Display entry is never
// popped: a pop with only it left is refused and logged. The stack is never cleared: playing
// again from the game-over screen pops the overlay and pushes Game again over the Game beneath.
// It is kept as runs of equal entries (util/run_length_stack.hpp), so those repeated Game
// entries cost no room: the screen requests never stack more than five runs (Display, Game,
// a full screen, an overlay and a dialog over it), and room for kStackRuns is reserved at
// creation, so no push ever allocates.
//
// SCREENS are registered per type (SetScreen). A request whose steps need a screen that is not
// registered (not built yet, or gone) is refused like any request not allowed from the active
// screen: nothing changes and "The display for this UI is not implemented yet..." is logged.
// Full screens (Game, MainMenu, Options, Credits, Shop, Mission) are displayed and hidden
// without the background; overlays always with it.
//
// BACKGROUND. One object for the whole canvas, with a rect and a button whose click calls
// UIBackground (wired by the scene). Shown by becoming the first child of the overlay's object at
// anchored (0, 0), interactable; hidden at anchored (0, -1000), not interactable, left where it
// was parented.
//
// Singleton: the first instance survives scene loads; a later one destroys its own object.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "host/services/app_info.hpp"
#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/core/routine.hpp"
#include "host/core/singleton_component.hpp"
#include "player/game_screen_query.hpp"
#include "world/run_end_screens.hpp"
#include "util/run_length_stack.hpp"

namespace hs {

class Button;
class Canvas;
class RectTransform;
class SceneObject;
class UIAnimator;
class UIConfirm;
class UICredits;
class UIGame;
class UIGameContinue;
class UIGameOver;
class UIInfo;
class UIMainMenu;
class UIPause;
class UIScreen;

class UIController : public SingletonComponent<UIController>,
                     public IGameScreenQuery,
                     public IRunEndScreens {
 public:
  enum class UIType : std::uint8_t {
    Display = 0,  // the base entry: no screen displayed yet
    Game,
    MainMenu,
    Options,
    Credits,
    Shop,
    Mission,
    Pause,
    GameContinue,
    GameOver,
    Tutorial,
    RateGame,
    Confirm,
    Info,
  };
  static constexpr int kUITypeCount = static_cast<int>(UIType::Info) + 1;
  // Runs of the stack room is reserved for (see STACK above).
  static constexpr std::size_t kStackRuns = 16;

  enum class FirstUIType : std::uint8_t { MainMenu, Game };
  enum class DeviceOrientationType : std::uint8_t { Portrait, Landscape };

  static constexpr std::string_view kDisplayNotImplemented =
      "The display for this UI is not implemented yet...";
  static constexpr std::string_view kHideNotImplemented =
      "The hide for this UI is not implemented yet...";
  static constexpr std::string_view kBackgroundNotImplemented =
      "The UI background previous UI is not implemented yet...";

  // Values set with the scene.
  struct Config {
    bool enableRectMask = false;
    ObjectHandle uiBackgroundGO;  // the shared background: a rect and a button
    DeviceOrientationType deviceOrientationType = DeviceOrientationType::Portrait;
    FirstUIType firstUI = FirstUIType::MainMenu;
    bool hideAllExceptFirstUIOnLaunch = true;
    // The controller itself asks for the opening screen once every component has had its first
    // frame. The age gate does that once it exists; until then the scene turns this on.
    bool openFirstUIOnStart = false;
    RuntimePlatform platform = RuntimePlatform::OtherPlatform;  // Back is not read on iPhone
  };

  UIController();
  explicit UIController(Config config);

  // Registers the screen component shown for `type` (null unregisters). Set with the scene,
  // before the controller is created (Awake).
  void SetScreen(UIType type, UIScreen* screen);
  UIScreen* Screen(UIType type) const;
  static std::string_view UITypeName(UIType type);

  void Awake() override;
  void Start() override;
  // The Back key.
  void Update() override;

  // ---- stack ----
  void PushUI(UIType activeUI);
  void PopUI();
  void SetUIBackgroundToPreviousUI();

  // ---- instant placement ----
  void HideAllUI();
  void HideAllUIExceptFirstUI();
  void HideAllUIExceptFirstUIOnLaunch();

  // ---- canvas ----
  void SetDeviceOrientation(DeviceOrientationType type);
  void SetCanvasScalerReferenceResolution(int width, int height);

  // ---- screen requests ----
  void DisplayUIGame();
  void DisplayUIMainMenu();
  void DisplayUIOptions();
  void DisplayUICredits();
  void DisplayUIShop();
  void DisplayUIMission();
  void DisplayUIPause();
  void DisplayUIGameContinue();
  void DisplayUIGameOver();
  // The continue offer when its screen still offers one, else the game-over screen.
  void ShowRunEndScreen() override;
  void DisplayUITutorial();
  void DisplayUIRateGame();
  void DisplayUIConfirm();
  void DisplayUIInfo();

  // Closes the active screen (see the table in the source).
  void UIHide();
  // The background's click.
  void UIBackground();
  void EnableUIHide() { _uiHideEnabled = true; }
  void DisableUIHide() { _uiHideEnabled = false; }
  // Background taps do nothing from now on, for the rest of the process.
  void RemoveUIBackgroundButtonListeners();
  // True when every listed screen is in the scene; otherwise a refusal like a request's: "The
  // display for this UI is not implemented yet..." is logged. For screens that change several
  // screens at once, asked before the first change.
  bool NeedScreens(std::initializer_list<UIType> types) const;

  // ---- read-outs ----
  Canvas* UICanvas() const { return _uiCanvas.Get(); }
  SceneObject* UIBackgroundGO() const { return _config.uiBackgroundGO.Get(); }
  RectTransform* UIBackgroundRect() const;
  DeviceOrientationType DeviceOrientation() const { return _config.deviceOrientationType; }
  // Bottom first, top last.
  const RunLengthStack<UIType>& UIStack() const { return _uiStack; }
  UIType ActiveUI() const { return _activeUI; }
  bool InGameScreenShown() const override { return _activeUI == UIType::Game; }
  UIType PreviousUI() const { return _previousUI; }
  UIType PreviouslyUsedUI() const { return _previouslyUsedUI; }
  bool UIHideEnabled() const { return _uiHideEnabled; }
  FirstUIType FirstUI() const { return _config.firstUI; }
  // The run's screens by their own types. Templates, so the screen controller needs no screen
  // header: the cast is made where the caller knows the screen.
  template <class T = hs::UIGame>
  T* UIGame() const { return dynamic_cast<T*>(Screen(UIType::Game)); }
  template <class T = hs::UIGameContinue>
  T* UIGameContinue() const { return dynamic_cast<T*>(Screen(UIType::GameContinue)); }
  template <class T = hs::UIGameOver>
  T* UIGameOver() const { return dynamic_cast<T*>(Screen(UIType::GameOver)); }
  template <class T = hs::UIMainMenu>
  T* UIMainMenu() const { return dynamic_cast<T*>(Screen(UIType::MainMenu)); }
  template <class T = hs::UICredits>
  T* UICredits() const { return dynamic_cast<T*>(Screen(UIType::Credits)); }
  template <class T = hs::UIPause>
  T* UIPause() const { return dynamic_cast<T*>(Screen(UIType::Pause)); }
  template <class T = hs::UIConfirm>
  T* UIConfirm() const { return dynamic_cast<T*>(Screen(UIType::Confirm)); }
  template <class T = hs::UIInfo>
  T* UIInfo() const { return dynamic_cast<T*>(Screen(UIType::Info)); }

 private:
  void Click() const;
  void DisplayScreen(UIType type, bool background) const;
  void HideScreen(UIType type, bool background) const;
  void DisplayFromMainMenu(UIType target);
  // Hide(keep) of a stacked overlay: keep the background unless `_previousUI` is in `overlays`.
  void HideStackedOverlay(UIType type, std::initializer_list<UIType> overlays);
  bool BackKeyClosesActiveUI() const;
  Routine OpenFirstUIAfterFirstFrame();
  void OpenFirstUI();

  Config _config;
  ComponentHandle<Canvas> _uiCanvas;
  std::array<ComponentHandle<UIScreen>, kUITypeCount> _screens{};
  RunLengthStack<UIType> _uiStack{kStackRuns};
  UIType _activeUI = UIType::Display;
  UIType _previousUI = UIType::Display;
  UIType _previouslyUsedUI = UIType::Display;
  bool _uiHideEnabled = true;
};

}  // namespace hs
