#pragma once
// The shape of a punch: a push along the punch vector that springs back to the start.
//
// Over normalised time u in [0, 1] the curve makes `vibrato` swings (half-sine lobes, at least
// one). Lobe k (0-based) reaches (vibrato - k) / vibrato of the punch: the first push is the full
// punch and each later swing is smaller, decaying linearly to nothing. Even lobes go the way of
// the punch; odd lobes swing past the start the other way, scaled by `elasticity` (0: never past
// the start, only repeated pushes; 1: as far back as forward). The curve is continuous, 0 at
// u = 0 and exactly 0 at u = 1.

namespace hs {

class PunchCurve {
 public:
  static constexpr int kMaxVibrato = 1000;

  // Factor of the punch vector at u (clamped to [0, 1]); vibrato is clamped to 1..kMaxVibrato,
  // elasticity to 0..1.
  static float Evaluate(float u, int vibrato, float elasticity);
};

}  // namespace hs
