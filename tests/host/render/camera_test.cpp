/*
 * Checks an orthographic camera's conversions between world, viewport and screen space, and how
 * the main camera is chosen. Viewport points run from 0 to 1 across the view and carry the
 * distance from the camera in z, which is what lets a point be converted back to its world
 * position.
 */
#include <gtest/gtest.h>

#include "host/render/camera.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

class CameraTest : public test::UiTest {
 protected:
  // The half height is in world units; the width follows from the screen's aspect. Passing false
  // for main leaves the tag off, so that Camera::Main must pass the camera over.
  Camera& MakeCamera(Vector3 position, float halfHeight, bool main = true) {
    SceneObject& object = engine.CreateObject("Main Camera");
    if (main) object.SetTag(Camera::kMainCameraTag);
    object.SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(halfHeight);
    return camera;
  }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CameraTest, ViewportAndWorldConvertBothWaysWithTheScreensAspect) {
  Resize(1920, 1080);
  Camera& camera = MakeCamera({2, 1, -10}, 5);
  EXPECT_EQ(camera.PixelWidth(), 1920);
  EXPECT_EQ(camera.PixelHeight(), 1080);
  EXPECT_NEAR(camera.HalfWidth(), 5.0f * 1920.0f / 1080.0f, 1e-4f);

  // The camera's own x and y land in the middle, and the depth is 0 - (-10) = 10.
  ExpectNear(camera.WorldToViewportPoint({2, 1, 0}), {0.5f, 0.5f, 10});
  // Five units above the camera is exactly the half height, hence the top edge at 1.
  ExpectNear(camera.WorldToViewportPoint({2, 6, 0}), {0.5f, 1.0f, 10});
  // The corners at the near plane.
  ExpectNear(camera.ViewportToWorldPointAtNearPlane({0, 0}),
             {2 - camera.HalfWidth(), -4, -10 + camera.NearClipPlane()});
  ExpectNear(camera.ViewportToWorldPointAtNearPlane({1, 1}),
             {2 + camera.HalfWidth(), 6, -10 + camera.NearClipPlane()});
  // The last point is outside the view, below its lower edge at -4, so the conversions must not
  // clamp.
  for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{-7.5f, 3.25f, 4}, Vector3{11, -9, 0}}) {
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
  }
  ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {960, 540, 10});
}

TEST_F(CameraTest, MovingTheObjectMovesTheView) {
  Camera& camera = MakeCamera({0, 0, -10}, 5);
  camera.Object().SetPosition({0.25f, -0.5f, -10});  // as a shake does
  // A depth of 10 from a camera at z = -10 lands on z = 0.
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 10}), {0.25f, -0.5f, 0});
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::Main(engine), nullptr);
  MakeCamera({}, 5, false);  // untagged
  Camera& first = MakeCamera({}, 5);
  Camera& second = MakeCamera({}, 5);
  EXPECT_EQ(Camera::Main(engine), &first);
  EXPECT_EQ(Camera::Main(), &first);
  // Disabling the component and deactivating its object must each take a camera out of the choice.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(engine), &second);
  second.Object().SetActive(false);
  // The untagged camera is still active, yet it is no fallback.
  EXPECT_EQ(Camera::Main(engine), nullptr);
}

}  // namespace
}  // namespace hs
