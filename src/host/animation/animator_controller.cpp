/*
 * Turns a plain description of states, parameters and transitions into a checked, read-only
 * controller that works with indices instead of names. Build takes parameters first, then states,
 * then transitions, because each transition is resolved against the two lists already filled. The
 * first problem found ends the build with an error, so no half-built controller is handed out.
 * BuildShared wraps this with a caller-held cache, and the frame helpers work out when each sprite
 * frame begins.
 */
#include "host/animation/animator_controller.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace hs {

namespace {

Error Fail(std::string message) { return Error{"Animator controller: " + std::move(message)}; }

// The first clip time in [0, length] at which the frame index reaches `frame`: a binary search
// over the bit patterns of non-negative doubles, which sort like their values.
double FrameStart(int frame, double length, int count) {
  // Pattern 0 is time 0.0, whose index is 0, so `frame` must be at least 1 for this bound to hold.
  std::uint64_t lo = 0;                                     // index below `frame`
  std::uint64_t hi = std::bit_cast<std::uint64_t>(length);  // index at `frame` or above
  // Ends when the bounds are neighbouring doubles, leaving `hi` as the exact first time by
  // FrameIndexAt's own rounding. For length 1, count 4 and frame 2 that is 0.5.
  while (hi - lo > 1) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (AnimatorController::FrameIndexAt(std::bit_cast<double>(mid), length, count) >= frame) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return std::bit_cast<double>(hi);
}

}  // namespace

// Counting starts at 1, which leaves 0 free for an Animator without a controller. The counter is
// unsynchronised, so calls must not overlap.
std::uint64_t AnimatorController::NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

// Needs a positive length and at least one frame. Time 0.2 in a 0.5 s clip of 4 frames gives 1.6,
// so frame 1; at the clip's end the result would be 4 and the clamp holds it at 3.
int AnimatorController::FrameIndexAt(double clipTime, double length, int count) {
  return std::clamp(static_cast<int>(clipTime / length * count), 0, count - 1);
}

int AnimatorController::FindState(std::string_view name) const {
  for (int i = 0; i < StateCount(); ++i) {
    if (_states[i].source.name == name) return i;
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (int i = 0; i < ParameterCount(); ++i) {
    if (_parameters[i].name == name) return i;
  }
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::BuildShared(
    SharedCache& cache, std::string_view owner, Description (*describe)()) {
  // `describe` runs only while nothing is cached. After a failure each call builds again and
  // returns null if that fails too, but the error is logged once per cache.
  if (cache.controller != nullptr) return cache.controller;
  auto built = Build(describe(), SpriteLibrary::Shared());
  if (built) {
    cache.controller = std::move(built).Value();
  } else if (!cache.failureLogged) {
    cache.failureLogged = true;
    LogStream::LogError(std::string(owner) + ": " + built.Message());
  }
  return cache.controller;
}

Result<std::shared_ptr<const AnimatorController>> AnimatorController::Build(
    Description description, const SpriteLibrary& sprites) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorController& c = *controller;
  if (description.states.empty()) return Fail("it has no states.");

  for (Parameter& p : description.parameters) {
    if (p.name.empty()) return Fail("a parameter has no name.");
    // Searches only the parameters added so far, so a hit means an earlier one has the same name.
    if (c.FindParameter(p.name) >= 0) return Fail("parameter '" + p.name + "' is declared twice.");
    if (p.type == ParameterType::Trigger) p.defaultValue = false;
    c._parameters.push_back(std::move(p));
  }

  for (State& s : description.states) {
    if (s.name.empty()) return Fail("a state has no name.");
    if (c.FindState(s.name) >= 0) return Fail("state '" + s.name + "' is declared twice.");
    // The finite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(s.length) || s.length < 0.0f) {
      return Fail("state '" + s.name + "' has a clip length that is negative or not a number.");
    }
    if (!std::isfinite(s.speed) || s.speed < 0.0f) {
      return Fail("state '" + s.name + "' has a speed that is negative or not a number.");
    }
    ResolvedState r;
    for (const std::string& frame : s.frames) {
      const SpriteId id = sprites.Find(frame);
      if (id == kNoSprite) {
        return Fail("state '" + s.name + "' names a sprite frame '" + frame + "' that is not loaded.");
      }
      r.frames.push_back(id);
    }
    for (const Event& e : s.events) {
      if (!std::isfinite(e.time) || e.time < 0.0f || e.time > s.length) {
        return Fail("event '" + e.name + "' of state '" + s.name + "' is outside its clip (0 to " +
                    std::to_string(s.length) + " s).");
      }
      if (!e.call) return Fail("event '" + e.name + "' of state '" + s.name + "' calls nothing.");
    }
    // Stable, so events at the same time keep the order they were declared in.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    if (s.length == 0.0f) s.loop = false;  // a zero-length clip is a single moment
    const int count = static_cast<int>(r.frames.size());
    // Frame 0 begins at 0 and is not stored, so entry i is the start of frame i + 1: four frames
    // over 1 s give 0.25, 0.5 and 0.75. A zero-length clip gets no entries.
    for (int frame = 1; s.length > 0.0f && frame < count; ++frame) {
      r.frameStarts.push_back(FrameStart(frame, s.length, count));
    }
    // `s` is emptied here, so every check and message that reads it must come before.
    r.source = std::move(s);
    c._states.push_back(std::move(r));
  }

  for (const Transition& t : description.transitions) {
    ResolvedTransition r;
    // -1 stands for any state here but also for a name not found; the next check tells them apart
    // by whether `from` was empty.
    r.from = t.from.empty() ? -1 : c.FindState(t.from);
    if (!t.from.empty() && r.from < 0) return Fail("a transition leaves an unknown state '" + t.from + "'.");
    r.to = c.FindState(t.to);
    if (r.to < 0) return Fail("a transition leads to an unknown state '" + t.to + "'.");
    const std::string label = (t.from.empty() ? std::string("Any State") : t.from) + " -> " + t.to;
    if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0.0f)) {
      return Fail("transition " + label + " has an exit time that is negative or not a number.");
    }
    if (!t.exitTime && t.conditions.empty()) {
      return Fail("transition " + label + " has neither conditions nor an exit time.");
    }
    for (const Condition& cond : t.conditions) {
      const int p = c.FindParameter(cond.parameter);
      if (p < 0) return Fail("transition " + label + " tests an unknown parameter '" + cond.parameter + "'.");
      const bool trigger = c._parameters[p].type == ParameterType::Trigger;
      // Both sides must agree: a trigger is tested only with Triggered, a bool only with the other
      // modes.
      if (trigger != (cond.mode == ConditionMode::Triggered)) {
        return Fail("transition " + label + " tests '" + cond.parameter +
                    (trigger ? "', a trigger, as a bool." : "', a bool, as a trigger."));
      }
      r.conditions.push_back({p, cond.mode});
    }
    r.exitTime = t.exitTime;
    r.canTransitionToSelf = t.canTransitionToSelf;
    // Taken before the push, so it is the position the transition is about to get. The lists below
    // therefore hold indices in declaration order.
    const int index = static_cast<int>(c._transitions.size());
    c._transitions.push_back(std::move(r));
    if (c._transitions.back().from < 0) {
      c._anyState.push_back(index);
    } else {
      c._states[c._transitions.back().from].transitions.push_back(index);
    }
  }

  if (!description.defaultState.empty()) {
    c._defaultState = c.FindState(description.defaultState);
    if (c._defaultState < 0) return Fail("the default state '" + description.defaultState + "' is unknown.");
  }
  return std::shared_ptr<const AnimatorController>(std::move(controller));
}

}  // namespace hs
