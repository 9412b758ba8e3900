#pragma once
// A simple particle effect: bursts and a steady rate of small sprites flying out from the
// object's position, fading and resizing over their life, simulated on game time in the Late
// stage and drawn into the world pass.
//
//   auto& sparks = object.AddComponent<ParticleSystem>(ParticleSystem::Settings{
//       .burstCount = 12, .lifetime = 0.4f, .speed = 3, .spreadDegrees = 360,
//       .startColor = {1, 0.9f, 0.4f, 1}, .endColor = {1, 0.3f, 0.1f, 0}});
//   sparks.Play();
//
// PLAYING: Play starts a cycle of `duration` seconds: `burstCount` particles at once, then
// `rateOverTime` per second. A looping system starts the next cycle when one ends; otherwise it
// stops emitting and IsPlaying turns false once the last particle has died (so a pool can take
// the first system that is not playing). Stop ends emission at once; with StopAndClear the live
// particles vanish too. Play, Stop and Clear reach the systems on child objects as well unless
// told not to. Particles live in world space: moving the object later does not drag them.
//
// Nothing plays by itself: playOnActivate is off by default (when on, every activation plays).
// Memory: room for maxParticles is made once; emission beyond it is dropped.

#include <cstdint>
#include <vector>

#include "host/animation/animated_component.hpp"
#include "host/core/random.hpp"
#include "host/services/sprite.hpp"
#include "host/render/world_drawable.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

class ParticleSystem : public AnimatedComponent, public IWorldDrawable {
 public:
  static constexpr ComponentRoles kComponentRoles =
      AnimatedComponent::kComponentRoles | IWorldDrawable::kComponentRoles;

  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  struct Settings {
    float duration = 1.0f;           // seconds per emission cycle
    bool loop = false;
    int burstCount = 10;             // particles at the start of each cycle
    float rateOverTime = 0.0f;       // particles per second during a cycle
    float lifetime = 1.0f;           // seconds
    float speed = 2.0f;              // world units per second
    float directionDegrees = 90.0f;  // centre of the cone; 0 = +x, 90 = up
    float spreadDegrees = 360.0f;    // full width of the cone
    Vector2 gravity{};               // world units per second squared
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float startSize = 0.15f;         // world units
    float endSize = 0.15f;
    SpriteId sprite = kNoSprite;     // kNoSprite: a solid square in the colour
    int maxParticles = 64;
    bool playOnActivate = false;
    std::int16_t sortingLayer = 0;
    std::int16_t orderInLayer = 0;
    std::uint64_t seed = 1;          // with the system's creation order, seeds its own random
  };

  ParticleSystem();
  explicit ParticleSystem(Settings settings);

  const Settings& GetSettings() const { return _settings; }
  // Takes effect for particles emitted from now on; maxParticles grows the room at once.
  void SetSettings(const Settings& settings);
  bool PlayOnActivate() const { return _settings.playOnActivate; }
  void SetPlayOnActivate(bool play) { _settings.playOnActivate = play; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emitting, or a non-looping cycle's particles still alive after it ended without Stop.
  bool IsPlaying(bool withChildren = true) const;
  bool IsEmitting() const { return _emitting; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  // Emits `count` particles now, whether playing or not.
  void Emit(int count);

  void Animate(const Time& time) override;
  // Adds one world sprite per live particle (the DrawListBuilder's world pass calls it).
  void DrawWorld(DrawList& list, const SpriteLibrary& sprites) const override;

  void OnEnable() override;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  void Simulate(float seconds);
  void EmitOne();
  template <class F>
  void ForEachChildSystem(F&& visit) const;

  Settings _settings;
  Random _random;
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  float _cycleTime = 0.0f;     // seconds into the current cycle
  float _rateCarry = 0.0f;     // fractional particles owed by rateOverTime
};

}  // namespace hs
