#pragma once
// The player's body: facing, idle and walk poses, and the sword swing, driven by seven commands
// (FaceLeft, FaceRight, FaceUp, FaceDown, Idle, Walk, SwordSwing) and stepped on game time in
// the Late stage.
//
// SWING: SwordSwing plays for swingDuration seconds. Only during it is the sword's trigger
// collider enabled; its object is placed in front of the character in its facing direction and
// turned to point that way (sword and its box authored pointing right), following the facing if
// it changes mid-swing. Each swing switches the collider on anew, so it begins its contacts
// afresh even when it starts on the frame the previous swing ended. SwordSwing during a swing
// does nothing (the running swing carries on), so tapping faster than a swing lasts does not
// multiply the hits on a collider still inside the sword. The sword is the one given to
// AttachSword, or else the first Collider2D on the child named swordChildName (looked up at
// Awake and, while none is found, at each swing).
//
// FRAMES: the body shows "<spritePrefix>_<facing>_<i>" with facing one of front, back, left,
// right: walk frames i = 0..walkFrames-1 at walkFrameRate (frame 0 is the idle pose), swing
// frames "<spritePrefix>_<facing>_attack_<i>" spread over the swing. The overlay layer
// (layerPrefix, e.g. the hair tinted with the equipped colour) follows the same names with its
// own prefix. Missing sprites show as kNoSprite and are logged once per lookup.
// CurrentSprite()/CurrentLayerSprite() give the frames; each step sets them on the
// SpriteRenderer of the rig's object and of the child named layerChildName. A SpriteRenderer on
// the sword's object is drawn only during a swing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/animation/animated_component.hpp"
#include "host/core/component_handle.hpp"
#include "host/services/sprite.hpp"
#include "util/vector.hpp"

namespace hs {

class Collider2D;

class CharacterRig final : public AnimatedComponent {
 public:
  enum class Facing { Down, Up, Left, Right };
  enum class Pose { Idle, Walk };

  struct Settings {
    std::string spritePrefix = "player";
    std::string layerPrefix = "player_hair";  // "" for no overlay layer
    std::string layerChildName = "Hair";
    std::string swordChildName = "Sword";
    int walkFrames = 4;
    int swingFrames = 3;
    float walkFrameRate = 8.0f;   // frames per second
    float swingDuration = 0.3f;   // seconds
    // Where the sword's object stands during a swing, in the rig's local units, per facing.
    Vector2 swordDown{0.0f, 0.1f};
    Vector2 swordUp{0.0f, 0.9f};
    Vector2 swordLeft{-0.6f, 0.45f};
    Vector2 swordRight{0.6f, 0.45f};
  };

  CharacterRig();
  explicit CharacterRig(Settings settings);

  void FaceLeft() { _facing = Facing::Left; }
  void FaceRight() { _facing = Facing::Right; }
  void FaceUp() { _facing = Facing::Up; }
  void FaceDown() { _facing = Facing::Down; }
  void Idle() { _pose = Pose::Idle; }
  void Walk() { _pose = Pose::Walk; }
  void SwordSwing();

  Facing GetFacing() const { return _facing; }
  Pose GetPose() const { return _pose; }
  bool IsSwinging() const { return _swinging; }
  float SwingElapsed() const { return _swingElapsed; }  // seconds into the swing
  const Settings& GetSettings() const { return _settings; }

  void AttachSword(Collider2D& sword);
  Collider2D* Sword() const { return _sword.Get(); }

  SpriteId CurrentSprite() const;
  SpriteId CurrentLayerSprite() const;

  void Awake() override;
  void OnDisable() override;
  void Animate(const Time& time) override;

 private:
  struct FrameSet {
    std::array<std::vector<SpriteId>, 4> walk;   // by Facing
    std::array<std::vector<SpriteId>, 4> swing;
  };

  void FindSword();
  void EndSwing();
  void PlaceSword() const;
  // The sword's SpriteRenderer, if it has one, is drawn only during a swing.
  void ShowSword(bool shown) const;
  Vector2 SwordOffset() const;
  // Looks the frame names up again whenever the sprite library has changed.
  void ResolveFrames() const;
  void ResolveSet(const std::string& prefix, FrameSet& set) const;
  SpriteId Pick(const FrameSet& set) const;
  void ShowFrames();

  Settings _settings;
  Facing _facing = Facing::Down;
  Pose _pose = Pose::Idle;
  bool _swinging = false;
  float _swingElapsed = 0.0f;
  float _walkTime = 0.0f;
  ComponentHandle<Collider2D> _sword;
  mutable FrameSet _body;  // cache of the frame names' ids
  mutable FrameSet _layer;
  mutable std::uint32_t _spritesRevision = 0;
  mutable bool _resolved = false;
};

}  // namespace hs
