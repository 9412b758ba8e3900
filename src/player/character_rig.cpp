/*
 * Turns facing, pose and swing state into sprites and a sword hit-box. The facing and pose
 * commands only record state, while SwordSwing acts on the collider at once. Animate then advances
 * the swing and walk clocks, keeps the sword in place and ends by handing the chosen frames to the
 * renderers. Frame ids come from a cache that is refilled when the sprite library's revision
 * changes.
 */
#include "player/character_rig.hpp"

#include <algorithm>
#include <cmath>

#include "host/physics/collider_2d.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/core/time.hpp"

namespace hs {

namespace {

// Indexed by Facing cast to int, so the order must stay Down, Up, Left, Right.
const char* FacingName(int facing) {
  static const char* const kNames[4] = {"front", "back", "left", "right"};
  return kNames[facing];
}

}  // namespace

CharacterRig::CharacterRig() : CharacterRig(Settings{}) {}

CharacterRig::CharacterRig(Settings settings) : _settings(std::move(settings)) {
  // At least one walk frame keeps the wrap period in Animate above zero. A swingDuration of 0 is
  // allowed: such a swing ends at the next step.
  _settings.walkFrames = std::max(1, _settings.walkFrames);
  _settings.swingFrames = std::max(1, _settings.swingFrames);
  _settings.swingDuration = std::max(0.0f, _settings.swingDuration);
}

void CharacterRig::FindSword() {
  if (_sword) return;
  if (SceneObject* child = Object().FindChild(_settings.swordChildName)) {
    if (auto* collider = child->GetComponent<Collider2D>()) AttachSword(*collider);
  }
}

void CharacterRig::Awake() {
  FindSword();
  if (Collider2D* sword = _sword.Get(); sword != nullptr && !_swinging) {
    sword->SetEnabled(false);
    ShowSword(false);
  }
  // A frame drawn before the first animation step (the scene is built mid-frame) already shows
  // the pose, not an empty overlay renderer's solid quad.
  ShowFrames();
}

void CharacterRig::AttachSword(Collider2D& sword) {
  _sword = ComponentHandle<Collider2D>(&sword);
  // Brings the new sword into line with the current state, so one attached mid-swing can hit at
  // once.
  sword.SetEnabled(_swinging);
  ShowSword(_swinging);
  if (_swinging) PlaceSword();
}

void CharacterRig::SwordSwing() {
  // A swing already running carries on: tapping faster than a swing lasts neither restarts it
  // nor lets the sword hit what it is still touching a second time.
  if (_swinging) return;
  FindSword();
  _swinging = true;
  _swingElapsed = 0.0f;
  if (Collider2D* sword = _sword.Get()) {
    // Placed before the collider is switched on, so contacts begin where the swing is and not
    // where the last one ended.
    PlaceSword();
    sword->SetEnabled(false);  // off and on: the new swing begins its contacts afresh
    sword->SetEnabled(true);
    ShowSword(true);
  }
}

void CharacterRig::EndSwing() {
  _swinging = false;
  _swingElapsed = 0.0f;
  if (Collider2D* sword = _sword.Get()) {
    sword->SetEnabled(false);
    ShowSword(false);
  }
}

void CharacterRig::ShowSword(bool shown) const {
  Collider2D* sword = _sword.Get();
  // A sword collider on the body's own object shares the body's renderer; hiding that would hide
  // the character.
  if (sword == nullptr || &sword->Object() == &Object()) return;
  if (auto* renderer = sword->Object().GetComponent<SpriteRenderer>()) {
    renderer->SetEnabled(shown);
  }
}

void CharacterRig::OnDisable() {
  // Without this, a rig disabled mid-swing could leave the sword's collider enabled with nothing
  // to end the swing.
  if (_swinging) EndSwing();
}

Vector2 CharacterRig::SwordOffset() const {
  switch (_facing) {
    case Facing::Down: return _settings.swordDown;
    case Facing::Up: return _settings.swordUp;
    case Facing::Left: return _settings.swordLeft;
    case Facing::Right: return _settings.swordRight;
  }
  return {};
}

void CharacterRig::PlaceSword() const {
  Collider2D* sword = _sword.Get();
  if (sword == nullptr) return;
  SceneObject& object = sword->Object();
  if (&object == &Object()) return;  // a sword on the body itself stays where it is
  const Vector3 local = object.LocalPosition();
  const Vector2 offset = SwordOffset();
  object.SetLocalPosition({offset.x, offset.y, local.z});
  // Authored pointing right; turned to point the way the character faces.
  static constexpr float kTurn[4] = {-90.0f, 90.0f, 180.0f, 0.0f};  // by Facing
  // Down gives -90 degrees, turning the right-pointing sword downwards. The table must follow the
  // order of Facing.
  object.SetLocalEulerAngles({0.0f, 0.0f, kTurn[static_cast<int>(_facing)]});
}

void CharacterRig::Animate(const Time& time) {
  const float dt = time.DeltaTime();
  if (_swinging) {
    _swingElapsed += dt;
    // The step that reaches the duration ends the swing before ShowFrames runs, so it already
    // shows an idle or walk frame.
    if (_swingElapsed >= _settings.swingDuration) {
      EndSwing();
    } else {
      PlaceSword();
      ShowSword(true);
    }
  }
  if (_pose == Pose::Walk) {
    _walkTime += dt;
    if (_settings.walkFrameRate > 0.0f) {
      // Wraps at one whole walk cycle, 4 / 8 = 0.5 s with the defaults: 0.55 becomes 0.05, which
      // keeps the clock small without a jump in the animation.
      _walkTime = std::fmod(_walkTime, static_cast<float>(_settings.walkFrames) / _settings.walkFrameRate);
    }
  } else {
    // Standing still rewinds the clock, so the next walk starts from frame 0.
    _walkTime = 0.0f;
  }
  ShowFrames();
}

// ---- frames ----------------------------------------------------------------------------------

void CharacterRig::ResolveSet(const std::string& prefix, FrameSet& set) const {
  const SpriteLibrary& sprites = SpriteLibrary::Shared();
  for (int f = 0; f < 4; ++f) {
    // Cleared before the prefix test, so an empty prefix leaves empty lists, for which Pick gives
    // kNoSprite.
    set.walk[f].clear();
    set.swing[f].clear();
    if (prefix.empty()) continue;
    // With prefix "player" and facing Left the names become "player_left_2" and
    // "player_left_attack_1".
    const std::string base = prefix + "_" + FacingName(f) + "_";
    for (int i = 0; i < _settings.walkFrames; ++i) {
      set.walk[f].push_back(sprites.Find(base + std::to_string(i)));
    }
    for (int i = 0; i < _settings.swingFrames; ++i) {
      set.swing[f].push_back(sprites.Find(base + "attack_" + std::to_string(i)));
    }
  }
}

void CharacterRig::ResolveFrames() const {
  const SpriteLibrary& sprites = SpriteLibrary::Shared();
  // _resolved forces the first lookup even if the library's revision equals the initial 0.
  if (_resolved && sprites.Revision() == _spritesRevision) return;
  _resolved = true;
  _spritesRevision = sprites.Revision();
  ResolveSet(_settings.spritePrefix, _body);
  ResolveSet(_settings.layerPrefix, _layer);
  // Only the body's walk frames are checked; missing swing or overlay frames raise no warning, nor
  // does a library that is still empty.
  const bool missing = std::any_of(_body.walk.begin(), _body.walk.end(), [](const auto& frames) {
    return std::find(frames.begin(), frames.end(), kNoSprite) != frames.end();
  });
  if (missing && sprites.Count() > 0) {
    Debug::LogWarning("CharacterRig on '" + Object().Name() + "': some \"" +
                      _settings.spritePrefix + "_<facing>_<i>\" frames are not loaded.");
  }
}

SpriteId CharacterRig::Pick(const FrameSet& set) const {
  const int f = static_cast<int>(_facing);
  // The duration test avoids a division by zero; a zero-length swing shows the pose's frame
  // instead.
  if (_swinging && _settings.swingDuration > 0.0f) {
    const auto& frames = set.swing[f];
    if (frames.empty()) return kNoSprite;
    const int n = static_cast<int>(frames.size());
    // Halfway through a 0.3 s swing of 3 frames gives 1.5, so frame 1. The clamp keeps the index
    // inside the list at the very end.
    const int i = static_cast<int>(_swingElapsed / _settings.swingDuration * static_cast<float>(n));
    return frames[std::clamp(i, 0, n - 1)];
  }
  const auto& frames = set.walk[f];
  if (frames.empty()) return kNoSprite;
  if (_pose == Pose::Idle) return frames.front();
  const int n = static_cast<int>(frames.size());
  // At 8 frames per second, 0.3 s gives 2.4, so frame 2; the remainder below brings an index of n
  // back to 0.
  const int i = static_cast<int>(std::floor(_walkTime * _settings.walkFrameRate));
  return frames[static_cast<std::size_t>(i % n)];
}

SpriteId CharacterRig::CurrentSprite() const {
  ResolveFrames();
  return Pick(_body);
}

SpriteId CharacterRig::CurrentLayerSprite() const {
  ResolveFrames();
  return Pick(_layer);
}

void CharacterRig::ShowFrames() {
  if (auto* body = GetComponent<SpriteRenderer>()) body->SetSprite(CurrentSprite());
  // Without an overlay prefix the child's renderer is left untouched, not set to kNoSprite.
  if (_settings.layerPrefix.empty()) return;
  if (SceneObject* child = Object().FindChild(_settings.layerChildName)) {
    if (auto* layer = child->GetComponent<SpriteRenderer>()) layer->SetSprite(CurrentLayerSprite());
  }
}

}  // namespace hs
