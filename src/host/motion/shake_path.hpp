#pragma once
// The path of a shake: a chain of random offsets visited at equal intervals, starting and ending
// at zero offset.
//
// Build fills `points` with vibrato + 2 offsets: 0, then `vibrato` random points (clamped to
// 1..kMaxVibrato), then 0 again. The first direction is a random angle in the XY plane; each next
// one turns about 180 degrees from the previous, give or take up to `randomness` degrees (0..180),
// so the shake crosses back and forth instead of drifting. A strength with a z component adds a
// z of strength.z x a random 0.5..1, on alternate sides from point to point. Each point is scaled per axis by `strength`; with `fadeOut`
// point k of n also by 1 - k / (n + 1), fading to nothing, otherwise at full strength until the
// final return. Evaluate walks the points linearly over u in [0, 1]; u = 1 gives exactly zero.
//
// All randomness comes from the Random passed in, so a seeded source replays the same shake.

#include <vector>

#include "util/vector.hpp"

namespace hs {

class Random;

class ShakePath {
 public:
  static constexpr int kMaxVibrato = 1000;

  // Reuses the vector's capacity (reserve PointCount(vibrato) to build without allocating).
  static void Build(Random& random, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                    std::vector<Vector3>& points);
  static Vector3 Evaluate(const std::vector<Vector3>& points, float u);
  static int PointCount(int vibrato);
};

}  // namespace hs
