/*
 * Plays the game from a stage in the engine's input phase. RunStage takes one path a frame, live
 * play, the main menu or a finished run, using GameProbe for the field and the screen name, and
 * acts through pushed input events and clicks by path. Waited paces the clicks outside live play
 * with one shared timer. The counters behind the every-nth choices move only when a click lands,
 * so a missed click is retried with the same answer.
 */
#include "testing/autoplayer.hpp"

#include <cmath>
#include <limits>

#include "host/core/engine.hpp"
#include "host/ui/event_system.hpp"
#include "host/services/input_events.hpp"
#include "player/player_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Autoplayer::Autoplayer(Engine& engine, const GameProbe& probe) : _engine(engine), _probe(probe) {
  _stage = _engine.AddStage(FramePhase::Input, *this, "Autoplayer");
  _zombies.reserve(256);
  _coins.reserve(64);
}

// The engine was given a reference to this object, so the stage has to go before the object does.
Autoplayer::~Autoplayer() { _engine.RemoveStage(_stage); }

void Autoplayer::RunStage(Engine& engine) {
  (void)engine;
  ++_frame;
  const WorldController* world = WorldController::Instance;
  PlayerController* player = _probe.Player();
  if (world != nullptr && world->IsLivePlay() && player != nullptr) {
    // Forgetting the screen makes the next one start a full delay, even if it has the same name as
    // the last.
    _waitScreen = {};
    PlayLive(*player);
    return;
  }
  Steer({});
  const std::string_view screen = _probe.Screen();
  if (screen == "MainMenu") {
    if (Waited(screen, kMenuDelay) && Click(kMainMenuPlayButton)) ++_menuPlays;
    return;
  }
  if (world == nullptr || world->GameState() != WorldController::GameStateType::GameOver) {
    _waitScreen = {};
    return;
  }
  // An empty name would equal the reset _waitScreen and be timed from an old _waitSince, so "none"
  // stands in for it.
  if (!Waited(screen.empty() ? std::string_view("none") : screen, kPlayAgainDelay)) return;
  if (screen == "GameContinue") {
    AnswerContinueOffer();
  } else if (screen == "Confirm") {
    Click(kConfirmNoButton);
  } else {
    PressPlayAgain();
  }
}

// A screen first seen at frame 100 with a delay of 90 gives true at frame 190, then at 280. The
// view is stored across frames, so the name's characters must outlive the call.
bool Autoplayer::Waited(std::string_view screen, int delay) {
  if (screen != _waitScreen) {
    _waitScreen = screen;
    _waitSince = _frame;
  }
  if (_frame - _waitSince < delay) return false;
  _waitSince = _frame;  // try again later if nothing lands
  return true;
}

void Autoplayer::AnswerContinueOffer() {
  // Counted from 0: offers 0 and 1 are declined, offer 2 is accepted, then 5, 8 and so on.
  const bool accept = _continueOffers % kContinueEvery == kContinueEvery - 1;
  if (Click(accept ? kContinueYesButton : kContinueNoButton)) ++_continueOffers;
}

void Autoplayer::PlayLive(PlayerController& player) {
  const Vector2 me = player.Object().Position().XY();
  _probe.Zombies(_zombies);
  const GameProbe::ZombieView* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const GameProbe::ZombieView& z : _zombies) {
    if (!z.alive) continue;
    const float d = Distance(me, z.position.XY());
    if (d < nearestDistance) {
      nearestDistance = d;
      // Points into _zombies, so it is good only until that vector is filled again.
      nearest = &z;
    }
  }
  Vector2 goal = me;
  if (nearest != nullptr) {
    goal = nearest->position.XY();
  } else {
    _probe.CoinPositions(_coins);
    float best = std::numeric_limits<float>::max();
    for (const Vector3& c : _coins) {
      const float d = Distance(me, c.XY());
      if (d < best) {
        best = d;
        goal = c.XY();
      }
    }
  }
  const Vector2 offset = goal - me;
  const float length = std::hypot(offset.x, offset.y);
  // The kArrived test also guards the division: with an empty field goal is still me and length is
  // 0. An offset of (3, 4) has length 5 and steers (0.6, 0.8).
  Steer(length > kArrived ? offset * (1.0f / length) : Vector2{});

  // Click comes last, so the button is pressed only when the other tests pass. A click that misses
  // leaves _lastSwingFrame alone and is tried again next frame.
  if (nearest != nullptr && nearestDistance <= kSwingReach &&
      _frame - _lastSwingFrame >= kSwingInterval && Click(kAttackButton)) {
    _lastSwingFrame = _frame;
    ++_swings;
  }
  if (nearest != nullptr && player.CanFire() && Click(kFireButton)) ++_shots;
}

void Autoplayer::Steer(Vector2 axis) {
  if (axis.x == _axis.x && axis.y == _axis.y) return;
  _axis = axis;
  _engine.PushInput(InputEvent::Axis({.x = axis.x, .y = axis.y}));
}

bool Autoplayer::Click(std::string_view path) {
  EventSystem* events = EventSystem::Current();
  return events != nullptr && events->ClickByPath(path) == EventSystem::ClickResult::Clicked;
}

void Autoplayer::PressPlayAgain() {
  if (_probe.Screen().empty()) {
    // No screens in this scene: its stand-in starts a run again on any key.
    _engine.PushInput(InputEvent::Key({.key = KeyCode::Return, .down = true}));
    _engine.PushInput(InputEvent::Key({.key = KeyCode::Return, .down = false}));
    ++_playAgainPresses;
    return;
  }
  if (_probe.Screen() != "GameOver") return;
  // The first game over answered plays again, the second goes home, and so on in turn.
  const bool home = _gameOversAnswered % kHomeEvery == kHomeEvery - 1;
  if (!Click(home ? kHomeButton : kPlayAgainButton)) return;
  ++_gameOversAnswered;
  ++(home ? _homePresses : _playAgainPresses);
}

}  // namespace hs
