/*
 * Runs a pool of world-space sprite particles: Play opens an emission cycle, Animate ages, moves
 * and emits on game time, and DrawWorld turns each living particle into a sprite. _emitting says
 * whether a cycle is producing particles, while _playing also covers the tail in which the last
 * ones die out. Calls made with withChildren pass false on, because the walk already covers the
 * whole subtree.
 */
#include "host/animation/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "host/services/draw_list.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"

namespace hs {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
std::uint64_t gSystemsMade = 0;  // varies the seed between systems made from one template

template <class F>
void VisitSystems(const SceneObject& object, const ParticleSystem* skip, F& visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    auto* system = dynamic_cast<ParticleSystem*>(object.GetComponentAt(i));
    if (system != nullptr && system != skip && !system->IsDestroyed()) visit(*system);
  }
  for (int i = 0; i < object.ChildCount(); ++i) VisitSystems(*object.GetChild(i), skip, visit);
}

}  // namespace

template <class F>
void ParticleSystem::ForEachChildSystem(F&& visit) const {
  // Systems on this object besides this one, and on every object below it.
  VisitSystems(Object(), this, visit);
}

ParticleSystem::ParticleSystem() : ParticleSystem(Settings{}) {}

ParticleSystem::ParticleSystem(Settings settings) : _settings(settings) {
  // The running count gives systems with equal settings different random sequences.
  _random.Seed(_settings.seed * 0x9E3779B97F4A7C15ULL + (++gSystemsMade));
  _settings.maxParticles = std::max(0, _settings.maxParticles);
  _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
}

// Living particles stay even when the new limit is lower; EmitOne just refuses more until enough
// have died. The random sequence carries on without a new seed.
void ParticleSystem::SetSettings(const Settings& settings) {
  _settings = settings;
  _settings.maxParticles = std::max(0, _settings.maxParticles);
  _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
}

void ParticleSystem::OnEnable() {
  if (_settings.playOnActivate) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  // An emitting system is left alone, so repeated calls neither restart the cycle nor add a burst.
  if (!_emitting) {
    _playing = true;
    _emitting = true;
    _cycleTime = 0.0f;
    _rateCarry = 0.0f;
    Emit(_settings.burstCount);
  }
  if (withChildren) ForEachChildSystem([](ParticleSystem& s) { s.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  // IsPlaying(false) turns false at once, though after StopEmitting the living particles still
  // move and are drawn.
  _playing = false;
  _emitting = false;
  if (behavior == StopBehavior::StopEmittingAndClear) _particles.clear();
  if (withChildren) ForEachChildSystem([behavior](ParticleSystem& s) { s.Stop(false, behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  _particles.clear();
  if (withChildren) ForEachChildSystem([](ParticleSystem& s) { s.Clear(false); });
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
  if (_playing) return true;
  if (!withChildren) return false;
  bool any = false;
  ForEachChildSystem([&any](ParticleSystem& s) { any = any || s.IsPlaying(false); });
  return any;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
  const float half = std::fabs(_settings.spreadDegrees) * 0.5f;
  const float degrees = _settings.directionDegrees + _random.Range(-half, half);
  const Vector2 direction{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  Particle p;
  p.position = Object().Position().XY();
  p.velocity = direction * _settings.speed;
  // Keeps the age / lifetime division in DrawWorld away from zero.
  p.lifetime = std::max(_settings.lifetime, 1e-4f);
  _particles.push_back(p);
}

void ParticleSystem::Animate(const Time& time) { Simulate(time.DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that a NaN step is turned away too.
  if (!(seconds > 0.0f)) return;
  // Age, move, and let the dead go (order among the living is not kept).
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, and i stays put so that it is aged in this pass as well.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity += _settings.gravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }
  if (_emitting) {
    const float duration = std::max(_settings.duration, 1e-3f);
    float left = seconds;
    // Splits a long step at cycle ends: 0.9 into a looping 1 second cycle, a step of 0.25 emits
    // for 0.1, starts the next cycle with its burst, then emits for the remaining 0.15.
    while (left > 0.0f && _emitting) {
      const float step = std::min(left, duration - _cycleTime);
      // The fraction is carried over: at 20 per second and steps of 0.016 each adds 0.32, so the
      // fourth reaches 1.28, emits one and keeps 0.28.
      _rateCarry += _settings.rateOverTime * step;
      const int due = static_cast<int>(_rateCarry);
      _rateCarry -= static_cast<float>(due);
      Emit(due);
      _cycleTime += step;
      left -= step;
      if (_cycleTime >= duration) {
        if (_settings.loop) {
          _cycleTime = 0.0f;
          Emit(_settings.burstCount);
        } else {
          _emitting = false;
        }
      }
    }
  }
  if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::DrawWorld(DrawList& list, const SpriteLibrary& /*sprites*/) const {
  for (const Particle& p : _particles) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size = _settings.startSize + (_settings.endSize - _settings.startSize) * t;
    WorldSprite s;
    s.sprite = _settings.sprite;
    s.position = p.position;
    s.size = {size, size};
    s.tint = Color::Lerp(_settings.startColor, _settings.endColor, t);
    s.sortingLayer = _settings.sortingLayer;
    s.orderInLayer = _settings.orderInLayer;
    list.AddSprite(s);
  }
}

}  // namespace hs
