/*
 * Pushes points against the edges of the quay and checks where they end up: x is held within 7.7
 * on either side, y between a floor that depends on x and a ceiling of 2, and z is left alone.
 */
#include "player/walkable_area.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

struct FloorCase {
  float x;
  float floor;
};

// The floor at the band edges and inside each band, both sides of the quay.
TEST(WalkableArea, TheFloorRoundsUpTowardsBothCornersOfTheQuay) {
  const FloorCase cases[] = {
      {-7.7f, 0.09f},  {-7.6f, 0.09f},  {-7.5f, 0.09f},  {-7.4f, 0.0f},   {-7.3f, 0.0f},
      {-7.25f, 0.0f},  {-7.1f, -0.11f}, {-7.0f, -0.11f}, {-6.8f, -0.25f}, {-6.5f, -0.25f},
      {-6.0f, -0.35f}, {-5.5f, -0.35f}, {-5.4f, -0.45f}, {0.0f, -0.45f},  {5.4f, -0.45f},
      {5.5f, -0.35f},  {6.0f, -0.35f},  {6.5f, -0.25f},  {6.9f, -0.25f},  {7.0f, -0.11f},
      {7.2f, -0.11f},  {7.25f, -0.1f},  {7.3f, -0.1f},   {7.5f, 0.09f},   {7.7f, 0.09f},
  };
  for (const FloorCase& c : cases) {
    // A y of -5 lies below every floor, so Clamp must return the floor itself.
    const Vector3 clamped = WalkableArea::Clamp({c.x, -5.0f, 0.0f});
    EXPECT_FLOAT_EQ(clamped.y, c.floor) << "x = " << c.x;
    EXPECT_FLOAT_EQ(WalkableArea::Floor(c.x), c.floor) << "x = " << c.x;
  }
}

TEST(WalkableArea, XStaysWithinTheQuayAndYBelowTheCeiling) {
  EXPECT_EQ(WalkableArea::Clamp({-9.0f, 5.0f, 0.5f}), (Vector3{-7.7f, 2.0f, 0.5f}));
  // The floor is taken at the clamped x: 12 becomes 7.7, whose floor is 0.09.
  EXPECT_EQ(WalkableArea::Clamp({12.0f, -3.0f, 0.0f}), (Vector3{7.7f, 0.09f, 0.0f}));
  EXPECT_EQ(WalkableArea::Clamp({1.0f, 1.0f, 0.0f}), (Vector3{1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(WalkableArea::Clamp({3.0f, -0.45f, 0.0f}), (Vector3{3.0f, -0.45f, 0.0f}));
}

}  // namespace
}  // namespace hs
