/*
 * Checks that Euler angles, quaternions and rotated vectors agree on one order of turns: Z, then
 * X, then Y. Conversions are compared as rotations and not angle by angle, because several angle
 * triples can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "util/quaternion.hpp"

namespace hs {

namespace {
void ExpectSameRotation(Quaternion a, Quaternion b) {
  // q and -q are the same rotation.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // For unit quaternions the dot product is 1 or -1 exactly when they turn alike, hence the
  // absolute value.
  EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}
}  // namespace

TEST(Quaternion, EulerAnglesRoundTripInTheZThenXThenYConvention) {
  const Vector3 cases[] = {{0, 0, 90},   {0, 0, 270},    {30, 0, 0}, {0, 45, 0},
                           {10, 20, 30}, {80, 200, 350}, {0, 180, 0}};
  for (const Vector3& e : cases) {
    const Quaternion q = Quaternion::Euler(e);
    ExpectSameRotation(Quaternion::Euler(q.ToEuler()), q);
  }
  const Vector3 negative = Quaternion::Euler({0, 0, -90}).ToEuler();
  // Angles come back from 0 up to 360, so -90 is reported as 270.
  EXPECT_NEAR(negative.z, 270.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Identity().ToEuler(), (Vector3{0, 0, 0}));
}

TEST(Quaternion, RotatesVectorsZFirstThenXThenY) {
  const Vector3 v = Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0};
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v.y, 1.0f, 1e-6f);
  // Z then X: (1,0,0) -> (0,1,0) -> (0,0,1)
  const Vector3 w = Quaternion::Euler({90, 0, 90}) * Vector3{1, 0, 0};
  EXPECT_NEAR(w.z, 1.0f, 1e-6f);
  const Quaternion q = Quaternion::Euler({10, 20, 30});
  const Vector3 back = q.Inverse() * (q * Vector3{1, 2, 3});
  EXPECT_NEAR(back.y, 2.0f, 1e-5f);
  EXPECT_EQ(Quaternion::AngleAxis(45, {0, 0, 0}), Quaternion::Identity());
}

TEST(Quaternion, StraightUpOrDownStillGivesAnEquivalentRotation) {
  // With X at 90 or 270 the Y and Z turns share one axis, so the original angles cannot be
  // recovered, just an equal rotation.
  for (const Vector3& e : {Vector3{90, 30, 10}, Vector3{270, 0, 40}}) {
    const Quaternion q = Quaternion::Euler(e);
    ExpectSameRotation(Quaternion::Euler(q.ToEuler()), q);
  }
}

}  // namespace hs
