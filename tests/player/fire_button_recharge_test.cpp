// The fire button's charge: a shot leaves the button dead with a full overlay that empties
// linearly over sixteen seconds; then the button works again.

#include "player/fire_button_recharge.hpp"

#include <gtest/gtest.h>

#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

// The recharge is a plain object, not a component, so nothing updates it on its own: each test
// passes the elapsed seconds to Update by hand. It reaches the button and the overlay through the
// handles set here.
class FireButtonRechargeTest : public ::testing::Test {
 protected:
  FireButtonRechargeTest() {
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& fire = canvas.CreateChild("FireButton");
    RectTransform::Attach(fire);
    button = &fire.AddComponent<Button>();
    SceneObject& cooldown = fire.CreateChild("Cooldown");
    RectTransform::Attach(cooldown);
    overlay = &cooldown.AddComponent<Image>();
    overlay->SetType(Image::Type::Filled);
    recharge.SetButton(ComponentHandle<Button>(button));
    recharge.SetCooldownImage(ComponentHandle<Image>(overlay));
  }

  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  Button* button = nullptr;
  Image* overlay = nullptr;
  FireButtonRecharge recharge;
};

TEST_F(FireButtonRechargeTest, StartsChargedWithAnEmptyOverlay) {
  recharge.Update(1.0f / 60.0f);
  EXPECT_TRUE(recharge.CanFire());
  EXPECT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.0f);
}

TEST_F(FireButtonRechargeTest, AShotEmptiesTheOverlayLinearlyOverSixteenSeconds) {
  recharge.Update(0.1f);
  recharge.Spend();
  EXPECT_FALSE(recharge.CanFire());
  // Spend blocks firing at once. The zero-length Update then brings the button and overlay into
  // line without using up any of the sixteen seconds.
  recharge.Update(0.0f);
  EXPECT_FALSE(button->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 1.0f);

  struct Row {
    float after;  // seconds since the shot
    float fill;
  };
  // The fill is the share of time left, 1 - after / 16: at 4 s it is 0.75, and at 15.5 s it is 0.5
  // / 16 = 0.03125.
  const Row rows[] = {{4.0f, 0.75f}, {8.0f, 0.5f}, {12.0f, 0.25f}, {15.5f, 0.03125f}};
  float elapsed = 0.0f;
  for (const Row& row : rows) {
    // Rows hold times since the shot while Update takes a step, so the steps are 4, 4, 4 and 3.5
    // s.
    recharge.Update(row.after - elapsed);
    elapsed = row.after;
    EXPECT_NEAR(overlay->FillAmount(), row.fill, 1e-5f) << "at " << row.after << " s";
    EXPECT_FALSE(button->Interactable()) << "at " << row.after << " s";
    EXPECT_FALSE(recharge.CanFire());
  }
  recharge.Update(0.5f);  // 16 s: charged again
  EXPECT_TRUE(recharge.CanFire());
  EXPECT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.0f);
}

TEST_F(FireButtonRechargeTest, TheChargeCarriesOnThroughTheHeadlessLoop) {
  // Sixteen seconds of 60 Hz frames, as the player's frame step runs it.
  recharge.Spend();
  int frames = 0;
  // About 960 frames are expected; the cap of 2000 ends the loop if the charge never returns.
  while (!recharge.CanFire() && frames < 2000) {
    runner.Step();
    recharge.Update(engine.GetTime().DeltaTime());
    ++frames;
  }
  // Summing rounded 1/60 s steps can reach sixteen seconds a frame early or late, hence the
  // tolerance of one.
  EXPECT_NEAR(frames, 16 * 60, 1);
  // fireTime runs below 0 freely, and the charge stays.
  for (int i = 0; i < 60; ++i) recharge.Update(1.0f / 60.0f);
  // One more second brings the time to about -1; the bound of -0.9 leaves room for rounding and
  // the last frame's overshoot.
  EXPECT_LT(recharge.FireTime(), -0.9f);
  EXPECT_TRUE(recharge.CanFire());
}

TEST_F(FireButtonRechargeTest, WorksWithoutAButtonOrOverlay) {
  FireButtonRecharge bare;
  bare.Spend();
  // A single step of the full recharge time is enough, since a charge that has just run out its
  // time already counts as ready.
  bare.Update(FireButtonRecharge::RECHARGE_TIME);
  EXPECT_TRUE(bare.CanFire());
}

}  // namespace
}  // namespace hs
