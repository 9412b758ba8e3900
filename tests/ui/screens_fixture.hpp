/*
 * Builds a small interface scene for tests of screens and their controller, and gives them short
 * helpers to drive it. A test calls Build() first, which fills in the controller, canvas and
 * background pointers that the other helpers use. It then advances time with Frame() or
 * PressBack() and reads the results from the journal, the log or the screen stack.
 */
#pragma once
// A screen controller over a canvas with the shared background and screens that record their
// Display/Hide calls, on a headless loop whose frames last what the test says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/motion/tween_manager.hpp"
#include "host/core/headless_runner.hpp"
#include "ui/ui_animator.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_screen.hpp"

namespace hs::test {

using UIType = UIController::UIType;

// Keeps the screen contract and notes "<Type>.Display(<bool>)" / "<Type>.Hide(<bool>)".
class RecordingScreen : public UIScreen {
 public:
  // Keeps a reference to the journal, which therefore has to outlive the screen.
  RecordingScreen(UIType type, std::vector<std::string>& journal)
      : _type(type), _journal(journal) {}
  UIType Type() const override { return _type; }
  void Display(bool background) override {
    // The real contract runs first, so the screen changes state as a normal one would and the note
    // is added once that is done.
    DisplayContract(background);
    Note("Display", background);
  }
  void Hide(bool background) override {
    HideContract(background);
    Note("Hide", background);
  }

 private:
  void Note(const char* what, bool background) {
    _journal.push_back(std::string(UIController::UITypeName(_type)) + "." + what +
                       (background ? "(true)" : "(false)"));
  }
  UIType _type;
  std::vector<std::string>& _journal;
};

inline RectLayout Stretch() {
  return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
}

class ScreensTest : public ::testing::Test {
 protected:
  // The journal and the log are declared before the runner, so they are destroyed after it and
  // outlive the screens that write to the journal.
  std::vector<std::string> journal;
  LogCatcher log;
  // With no fixed step, the seconds passed to Step() set the length of the frame.
  HeadlessRunner runner{EngineOptions{.fixedStep = 0.0}};
  Engine& engine = runner.GetEngine();
  TweenManager& tweens = TweenManager::Of(engine);
  UIController* controller = nullptr;
  SceneObject* canvas = nullptr;
  SceneObject* background = nullptr;

  // The controller, its canvas and background, and one recording screen per listed type, made
  // in one build like a scene.
  void Build(std::initializer_list<UIType> types, UIController::Config config = {},
             UIAnimator::Config animator = {}) {
    Engine::BuildScope scope(engine);
    SceneObject& root = engine.CreateObject("UI");
    canvas = &root.CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    background = &RectTransform::Create(*canvas, "Background", Stretch()).Object();
    background->AddComponent<Image>();
    // The listener reads controller when the click comes, not now; it is assigned a few lines
    // further down.
    background->AddComponent<Button>().OnClick().AddListener(
        [this] { controller->UIBackground(); });
    // The background must exist before this point, because the controller receives its handle
    // through the config.
    config.uiBackgroundGO = background->Handle();
    controller = &root.AddComponent<UIController>(config);
    for (UIType type : types) {
      SceneObject& screen =
          RectTransform::Create(*canvas, std::string(UIController::UITypeName(type)), Stretch())
              .Object();
      RectTransform::Create(screen, "Content", Stretch());
      screen.AddComponent<UIAnimator>(animator);
      // Registers the screen under its type, which is how ScreenObject() and Content() find it
      // later.
      controller->SetScreen(type, &screen.AddComponent<RecordingScreen>(type, journal));
    }
  }

  // The type must have been listed in Build(); the pointer is used unchecked.
  SceneObject& ScreenObject(UIType type) { return controller->Screen(type)->Object(); }
  // The content is the screen's last child (the background, when parented here, comes first).
  RectTransform& Content(UIType type) {
    SceneObject& screen = ScreenObject(type);
    return *screen.GetChild(screen.ChildCount() - 1)->Rect();
  }
  std::vector<UIType> Stack() const { return controller->UIStack().Entries(); }
  void Frame(double seconds = 1.0 / 60.0) { runner.Step(seconds); }
  // Takes two frames, one for the key going down and one for it coming up, so that a second call
  // counts as a new press. About 0.033 s passes, which matters to a test that watches a
  // transition.
  void PressBack() {
    engine.PushInput(InputEvent::Key({.key = KeyCode::Escape, .down = true}));
    Frame();
    engine.PushInput(InputEvent::Key({.key = KeyCode::Escape, .down = false}));
    Frame();
  }
  // Hands over the calls noted so far and leaves the journal empty, so the next check sees just
  // what came after.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
  // Counts log lines whose whole text equals the given one; a partial match does not count.
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : log.lines) n += line.text == text ? 1 : 0;
    return n;
  }
};

}  // namespace hs::test
