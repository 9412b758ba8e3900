/*
 * Maps normalised time to eased progress and converts between eases and their names. Evaluate
 * settles both ends itself and passes only times strictly between 0 and 1 to Interior, which picks
 * the formula and computes in double. That split is needed because some formulas miss their end
 * values slightly. Name and FromName both rely on the name table having the order of the enum.
 */
#include "host/motion/easing.hpp"

#include <array>
#include <cmath>

namespace hs {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kC1 = Easing::kBackOvershoot;
constexpr double kC2 = kC1 * 1.525;  // in-out back
// One more than kC1, so the in-back cubic ends at kC3 - kC1 = 1.
constexpr double kC3 = kC1 + 1.0;
constexpr double kC4 = 2.0 * kPi / 3.0;   // elastic period
constexpr double kC5 = 2.0 * kPi / 4.5;   // in-out elastic period

// Four parabolas of the same steepness, each touching 1 where it meets the next. With n1 = d1 * d1
// the first reaches 1 at t = 1 / 2.75; the second dips to 0.75 at 1.5 / 2.75 and is back at 1 by 2
// / 2.75. Changing one constant alone breaks the joins.
double OutBounce(double t) {
  constexpr double n1 = 7.5625;
  constexpr double d1 = 2.75;
  if (t < 1.0 / d1) return n1 * t * t;
  if (t < 2.0 / d1) {
    t -= 1.5 / d1;
    return n1 * t * t + 0.75;
  }
  if (t < 2.5 / d1) {
    t -= 2.25 / d1;
    return n1 * t * t + 0.9375;
  }
  t -= 2.625 / d1;
  return n1 * t * t + 0.984375;
}

// Power curves share one shape: in = t^n, out = 1 - (1 - t)^n, in-out joins both halves.
double InPow(double t, int n) { return std::pow(t, n); }
double OutPow(double t, int n) { return 1.0 - std::pow(1.0 - t, n); }
// Each half is the power curve at half size, so both meet at 0.5. For n = 2, t = 0.25 gives 2 *
// 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPow(double t, int n) {
  return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(-2.0 * t + 2.0, n) / 2.0;
}

// t strictly inside (0, 1).
double Interior(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Would give 2^-10, about 0.001, at t = 0 instead of 0, so the exact start comes from
    // Evaluate.
    case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                     : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
      return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                     : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
    case Ease::InBack: return kC3 * t * t * t - kC1 * t * t;
    case Ease::OutBack: return 1.0 + kC3 * std::pow(t - 1.0, 3) + kC1 * std::pow(t - 1.0, 2);
    case Ease::InOutBack:
      return t < 0.5 ? (std::pow(2.0 * t, 2) * ((kC2 + 1.0) * 2.0 * t - kC2)) / 2.0
                     : (std::pow(2.0 * t - 2.0, 2) * ((kC2 + 1.0) * (t * 2.0 - 2.0) + kC2) + 2.0) /
                           2.0;
    case Ease::InElastic:
      // The 10.75 shift puts the sine at -90 degrees when t = 1: (10 - 10.75) * kC4 is -pi / 2,
      // and the leading minus turns that into 1.
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * kC4);
    case Ease::OutElastic:
      return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * kC4) + 1.0;
    case Ease::InOutElastic:
      return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * kC5)) / 2.0
                     : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * kC5)) /
                               2.0 +
                           1.0;
    // The out bounce mirrored in both time and value.
    case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                     : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
  }
  // Reached only by a value that matches no enumerator, which then behaves as linear.
  return t;
}

// Indexed by the enum's numeric value, so an ease inserted in the enum needs its name at the same
// position here. A name too few still compiles and leaves the last entry empty.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  // Written as a negated comparison because NaN fails every ordering test and so lands here.
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  return static_cast<float>(Interior(ease, static_cast<double>(t)));
}

std::string_view Easing::Name(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace hs
