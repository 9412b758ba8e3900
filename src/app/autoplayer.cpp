/*
 * Turns the state of the field into steering, swings and shots. Each BeforeFrame call either hands
 * a live run to PlayLive or centres the stick and counts the frames since play stopped. PlayLive
 * chooses one goal, the nearest living zombie or, failing that, the nearest coin, and Steer pushes
 * its direction as input. _zombies and _coins are kept between frames so that their storage is
 * reused.
 */
#include "app/autoplayer.hpp"

#include <cmath>
#include <limits>

#include "host/engine.hpp"
#include "host/input_events.hpp"
#include "player/player_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Autoplayer::Autoplayer(Engine& engine, const GameProbe& probe) : _engine(engine), _probe(probe) {
  _zombies.reserve(256);
  _coins.reserve(64);
}

void Autoplayer::BeforeFrame(int frame) {
  const WorldController* world = WorldController::Instance;
  PlayerController* player = _probe.Player();
  const bool live = world != nullptr && world->IsLivePlay();
  if (live && player != nullptr) {
    _notPlayingSince = -1;
    PlayLive(*player, frame);
    return;
  }
  Steer({});
  if (world == nullptr) return;
  const auto state = world->GameState();
  if (state != WorldController::GameStateType::GameOver &&
      state != WorldController::GameStateType::GameNotPlaying) {
    return;  // a start, continue or game-over animation is running
  }
  // The first stopped frame starts the wait. Stopped at frame 500, the 90-frame delay runs out at
  // 590, and again at 680 if play has not resumed.
  if (_notPlayingSince < 0) _notPlayingSince = frame;
  if (frame - _notPlayingSince >= kPlayAgainDelay) {
    PressPlayAgain(frame);
    _notPlayingSince = frame;  // press again later if that did not start a run
  }
}

void Autoplayer::PlayLive(PlayerController& player, int frame) {
  const Vector2 me = player.Object().Position().XY();
  _probe.Zombies(_zombies);
  const GameProbe::ZombieView* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const GameProbe::ZombieView& z : _zombies) {
    if (!z.alive) continue;
    const float d = Distance(me, z.position.XY());
    if (d < nearestDistance) {
      nearestDistance = d;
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
  // Dividing by the length gives a unit axis: an offset of (3, 4) becomes (0.6, 0.8). Within
  // kArrived the axis is zero, which also avoids dividing by zero when the goal is the player's
  // own position.
  Steer(length > kArrived ? offset * (1.0f / length) : Vector2{});

  if (nearest != nullptr && nearestDistance <= kSwingReach &&
      frame - _lastSwingFrame >= kSwingInterval) {
    player.Attack();
    _lastSwingFrame = frame;
    ++_swings;
  }
  if (nearest != nullptr && player.CanFire()) {
    player.fireBullet();
    ++_shots;
  }
}

void Autoplayer::Steer(Vector2 axis) {
  // Repeating an unchanged axis would only queue redundant input events, so a held direction is
  // pushed once.
  if (axis.x == _axis.x && axis.y == _axis.y) return;
  _axis = axis;
  _engine.PushInput(InputEvent::Axis({.x = axis.x, .y = axis.y}));
}

void Autoplayer::PressPlayAgain(int frame) {
  (void)frame;
  // TODO(wire): click the game-over screen's play-again button (or the Game scene's start
  // control) through the event system once the run screens exist, and count it in
  // _playAgainPresses.
}

}  // namespace hs
