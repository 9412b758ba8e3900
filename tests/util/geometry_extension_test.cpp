/*
 * Checks small helpers that copy a point with some coordinates replaced, and helpers that turn
 * corners and midpoints of a camera's view into world points. The camera helpers run against a
 * simple struct with a known mapping, so the expected points can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "util/camera_extension.hpp"
#include "util/vector2_extension.hpp"
#include "util/vector3_extension.hpp"

namespace hs {
namespace {

TEST(GeometryExtension, PointCopiesReplaceOnlyTheNamedCoordinates) {
  // The three coordinates differ from each other and from the new values, so a mixed-up axis
  // shows.
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(Vector3Extension::NewXY(v, 7, 8), (Vector3{7, 8, 3}));
  EXPECT_EQ(Vector3Extension::NewXZ(v, 7, 8), (Vector3{7, 2, 8}));
  EXPECT_EQ(Vector3Extension::NewYZ(v, 7, 8), (Vector3{1, 7, 8}));
  EXPECT_EQ(Vector3Extension::NewZ(v, 9), (Vector3{1, 2, 9}));
  EXPECT_EQ(Vector3Extension::ToVector2(v), (Vector2{1, 2}));
  EXPECT_EQ(Vector2Extension::ToVector3({4, 5}), (Vector3{4, 5, 0}));
  EXPECT_EQ(Vector2Extension::NewY({4, 5}, 6), (Vector2{4, 6}));
  EXPECT_EQ(Vector2Extension::half, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(Vector3Extension::back, (Vector3{0, 0, -1}));
}

// A camera whose view spans x -8..8 and y -5..5 at any distance, remembering the distance asked.
struct FlatCamera {
  float near = 0.3f;
  // Mutable because the conversion below is const. The starting -1 cannot be confused with a real
  // distance.
  mutable float asked = -1.0f;
  float NearClipPlane() const { return near; }
  Vector3 ViewportToWorldPoint(Vector3 p) const {
    asked = p.z;
    // Viewport coordinates run from 0 to 1, so x 0, 0.5 and 1 give -8, 0 and 8, and y gives -5, 0
    // and 5.
    return {-8.0f + 16.0f * p.x, -5.0f + 10.0f * p.y, p.z};
  }
};

TEST(GeometryExtension, CameraPointsAreTheViewsCornersAndMidpointsAtTheNearPlane) {
  const FlatCamera camera;
  // Top left is viewport (0, 1), because y grows upwards.
  EXPECT_EQ(CameraExtension::ViewportTopLeftToWorldPoint(camera), (Vector3{-8, 5, 0.3f}));
  EXPECT_EQ(camera.asked, 0.3f);
  EXPECT_EQ(CameraExtension::ViewportBottomRightToWorldPoint(camera), (Vector3{8, -5, 0.3f}));
  EXPECT_EQ(CameraExtension::ViewportMiddleTopToWorldPoint(camera), (Vector3{0, 5, 0.3f}));
  EXPECT_EQ(CameraExtension::ViewportMiddleLeftToWorldPoint(camera), (Vector3{-8, 0, 0.3f}));
}

}  // namespace
}  // namespace hs
