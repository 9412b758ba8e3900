#pragma once
// Easing curves: the standard Penner set as pure functions of normalised time.
//
// Evaluate(ease, t) maps t in [0, 1] to the eased progress; t outside is clamped, and every curve
// gives exactly 0 at t = 0 and exactly 1 at t = 1, so a tween always lands on its end value.
// Back and elastic curves leave [0, 1] in between (overshoot); back uses the classic overshoot
// 1.70158.
//
// kDefaultEase is the one ease of every tween (property, punch, shake, sequence step) that names
// none. Sequences themselves do not remap their timeline unless given an ease (see
// tween_sequence.hpp).

#include <cstdint>
#include <optional>
#include <string_view>

namespace hs {

enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Starts fast and slows towards the end; no overshoot.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Easing {
 public:
  static constexpr double kBackOvershoot = 1.70158;

  static float Evaluate(Ease ease, float t);
  // "OutBack" and so on, as the enumerators are written.
  static std::string_view Name(Ease ease);
  // The ease with that name (case-sensitive), for designer data; nothing for an unknown name.
  static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace hs
