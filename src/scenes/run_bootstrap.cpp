#include "scenes/run_bootstrap.hpp"

#include "host/input.hpp"
#include "host/scene_object.hpp"
#include "player/player_controller.hpp"
#include "ui/ui_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

constexpr KeyCode kAnyKeys[] = {KeyCode::Return, KeyCode::Space,    KeyCode::Escape,
                                KeyCode::J,      KeyCode::K,        KeyCode::L,
                                KeyCode::GamepadA, KeyCode::GamepadStart};

}  // namespace

RunBootstrap::RunBootstrap(SceneObject* prompt) : _prompt(prompt) {}

bool RunBootstrap::AnyPress() const {
  const Input& input = GetInput();
  for (KeyCode key : kAnyKeys) {
    if (input.GetKeyDown(key)) return true;
  }
  for (int button = 0; button < Input::kMouseButtons; ++button) {
    if (input.GetMouseButtonDown(button)) return true;
  }
  for (int i = 0; i < input.TouchCount(); ++i) {
    if (input.GetTouch(i).phase == TouchPhase::Began) return true;
  }
  return false;
}

void RunBootstrap::ShowPrompt(bool shown) const {
  SceneObject* prompt = _prompt.Get();
  if (prompt != nullptr && prompt->ActiveSelf() != shown) prompt->SetActive(shown);
}

void RunBootstrap::Update() {
  WorldController* world = WorldController::Instance;
  // Once the run screens are in the scene they start runs; this stand-in steps aside.
  if (world == nullptr || UIController::Instance != nullptr) {
    ShowPrompt(false);
    return;
  }
  using State = WorldController::GameStateType;
  const State state = world->GameState();
  ShowPrompt(state == State::GameOver);
  // The world resets the player in GameNotPlaying and GameOver; start only once it has, so a
  // run never begins with the health of the last one.
  const PlayerController* player = world->Player();
  const bool playerReady = player != nullptr && player->getHealth() > 0.0f;
  if (!playerReady) return;
  const bool first = state == State::GameNotPlaying && _runsStarted == 0;
  const bool again = state == State::GameOver && AnyPress();
  if (!first && !again) return;
  ++_runsStarted;
  ShowPrompt(false);
  world->StartGame();
}

}  // namespace hs
