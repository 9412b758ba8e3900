/*
 * Checks how a character's facing, pose and sword swing decide which sprites are shown and when
 * the sword's trigger collider is live. The shared fixture builds a player with a Sword child, and
 * a listener on that child writes trigger entries to the journal that the tests drain with Take. A
 * test gives the rig an order such as FaceRight or SwordSwing, steps the runner a counted number
 * of 60 Hz frames, then reads the collider, the renderers or the rig's current sprite. Frame
 * counts are chosen against the swing duration and walk rate, so changing either setting means
 * recounting.
 */
#include <string>

#include "host/core/engine_fixture.hpp"
#include "host/animation/animation_system.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "player/character_rig.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/render/sprite_renderer.hpp"

namespace hs::test {
namespace {

// Records entries only, so a body that stays inside the blade adds no further line. That lets the
// tests tell one long contact from a second hit. The journal is held by reference and has to
// outlive the component.
class HitLog : public Component {
 public:
  explicit HitLog(std::vector<std::string>& journal) : _journal(journal) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    _journal.push_back("hit " + other.Object().Name());
  }

 private:
  std::vector<std::string>& _journal;
};

class CharacterRigTest : public EngineTest {
 protected:
  // Members are built in declaration order, so both systems exist before the first object is
  // created.
  Physics2D physics{engine};
  AnimationSystem animation{engine};
  SceneObject& player = engine.CreateObject("player");
  SceneObject& sword = player.CreateChild("Sword");
  CharacterRig* rig = nullptr;
  BoxCollider2D* blade = nullptr;

  void SetUp() override {
    Engine::BuildScope scope(engine);
    blade = &sword.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
    sword.AddComponent<HitLog>(journal);
    player.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 1}});
    rig = &player.AddComponent<CharacterRig>(CharacterRig::Settings{.swingDuration = 0.25f});
  }

  // A solid box, unlike the blade, which is a trigger. The object has no zombie behaviour; its
  // name is what shows up in the journal.
  SceneObject& Zombie(Vector3 at) {
    SceneObject& z = engine.CreateObject("zombie");
    z.SetPosition(at);
    z.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 1}});
    return z;
  }
};

TEST_F(CharacterRigTest, ASwingEnablesTheSwordOnlyForTheSwingsDuration) {
  EXPECT_FALSE(blade->Enabled());  // at rest the sword touches nothing
  runner.Step();
  rig->SwordSwing();
  EXPECT_TRUE(blade->Enabled());
  EXPECT_TRUE(rig->IsSwinging());
  int framesOn = 0;
  // Thirty frames are half a second, twice the swing, so the count would also catch a blade that
  // stays on too long.
  for (int i = 0; i < 30; ++i) {
    runner.Step();
    framesOn += blade->Enabled() ? 1 : 0;
  }
  // 0.25 s at 60 frames a second: on through frame 14, off from the frame the swing ends.
  EXPECT_EQ(framesOn, 14);
  EXPECT_FALSE(rig->IsSwinging());
}

TEST_F(CharacterRigTest, TheSwordGoesInFrontOfTheFacingAndEverySwingFromRestHitsAfresh) {
  Zombie({0.6f, 0.45f});  // to the right of the player
  rig->FaceLeft();
  rig->SwordSwing();
  // Twenty frames are a third of a second, longer than the 0.25 s swing, so the rig is at rest
  // before it turns right.
  runner.RunFrames(20);
  EXPECT_TRUE(Take().empty());  // swung the other way
  rig->FaceRight();
  rig->SwordSwing();
  // The sword is moved by the order itself, before any step. Its local x of 0.6 matches the
  // zombie's x, so the next physics step finds them overlapping.
  EXPECT_EQ(sword.LocalPosition().x, 0.6f);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"hit zombie"}));
  runner.RunFrames(2);
  EXPECT_TRUE(Take().empty());  // still inside: stays, no second hit
  // Taken mid-swing, three frames in. A press that restarted the swing would put this back to
  // zero.
  const float elapsed = rig->SwingElapsed();
  rig->SwordSwing();  // pressed again while it runs: the swing carries on, no second hit
  EXPECT_FLOAT_EQ(rig->SwingElapsed(), elapsed);
  runner.Step();
  EXPECT_TRUE(Take().empty());
  runner.RunFrames(20);  // the swing ends
  EXPECT_FALSE(rig->IsSwinging());
  rig->SwordSwing();  // a new swing from rest hits afresh
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"hit zombie"}));
  // Deactivating the character ends the swing.
  player.SetActive(false);
  EXPECT_FALSE(rig->IsSwinging());
  EXPECT_FALSE(blade->Enabled());
}

// Sprite names are built as prefix, facing and frame number, with "attack" before the number
// during a swing. This object has no renderer and no Sword child, so the result is read from the
// rig itself.
TEST_F(CharacterRigTest, FramesFollowFacingPoseAndSwing) {
  SpriteLibrary& sprites = SpriteLibrary::Shared();
  auto add = [&](const std::string& name) {
    return sprites.Add({.name = name, .width = 1, .height = 1, .rgba = {0}});
  };
  const SpriteId back0 = add("rigtest_back_0");
  const SpriteId back1 = add("rigtest_back_1");
  const SpriteId right0 = add("rigtest_right_0");
  const SpriteId swing1 = add("rigtest_right_attack_1");
  SceneObject& o = engine.CreateObject("o");
  CharacterRig& r = o.AddComponent<CharacterRig>(CharacterRig::Settings{
      .spritePrefix = "rigtest", .layerPrefix = "", .walkFrames = 2, .swingFrames = 2,
      .walkFrameRate = 10, .swingDuration = 0.2f});
  r.FaceUp();
  runner.Step();
  EXPECT_EQ(r.CurrentSprite(), back0);  // idle shows frame 0
  r.Walk();
  runner.RunFrames(7);  // 7/60 s at 10 frames a second
  // 7/60 s is about 0.117 s, which at 10 frames a second is 1.17 frames, so frame 1 of the two is
  // showing.
  EXPECT_EQ(r.CurrentSprite(), back1);
  r.FaceRight();
  r.Idle();
  runner.Step();
  EXPECT_EQ(r.CurrentSprite(), right0);
  r.SwordSwing();
  runner.RunFrames(7);  // past the middle of the 0.2 s swing
  // The two swing frames share 0.2 s, so the second starts at 0.1 s and 0.117 s falls inside it.
  EXPECT_EQ(r.CurrentSprite(), swing1);
  // The empty layer prefix leaves no sprite for the layer.
  EXPECT_EQ(r.CurrentLayerSprite(), kNoSprite);
}

TEST_F(CharacterRigTest, FramesGoToTheBodyAndLayerRenderersAndTheSwordShowsOnlyInASwing) {
  SpriteLibrary& sprites = SpriteLibrary::Shared();
  const SpriteId body = sprites.Add({.name = "wired_front_0", .width = 1, .height = 1, .rgba = {0}});
  const SpriteId hair = sprites.Add({.name = "wired_hair_front_0", .width = 1, .height = 1, .rgba = {0}});
  SceneObject& o = engine.CreateObject("hero");
  SceneObject& hairObject = o.CreateChild("Hair");
  SceneObject& heroSword = o.CreateChild("Sword");
  SpriteRenderer* bodyRenderer = nullptr;
  SpriteRenderer* hairRenderer = nullptr;
  SpriteRenderer* swordRenderer = nullptr;
  CharacterRig* r = nullptr;
  {
    Engine::BuildScope scope(engine);
    bodyRenderer = &o.AddComponent<SpriteRenderer>();
    hairRenderer = &hairObject.AddComponent<SpriteRenderer>();
    swordRenderer = &heroSword.AddComponent<SpriteRenderer>();
    heroSword.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.isTrigger = true});
    r = &o.AddComponent<CharacterRig>(CharacterRig::Settings{
        .spritePrefix = "wired", .layerPrefix = "wired_hair", .walkFrames = 1});
  }
  EXPECT_FALSE(swordRenderer->Enabled());
  runner.Step();
  EXPECT_EQ(bodyRenderer->Sprite(), body);
  EXPECT_EQ(hairRenderer->Sprite(), hair);
  r->FaceUp();
  r->SwordSwing();
  EXPECT_TRUE(swordRenderer->Enabled());
  EXPECT_FLOAT_EQ(heroSword.LocalEulerAngles().z, 90.0f);  // pointing up
  // No swing duration is set here, so the default applies; it has to be over within these 30
  // frames, half a second.
  runner.RunFrames(30);
  EXPECT_FALSE(swordRenderer->Enabled());
}

TEST_F(CharacterRigTest, TheFramesAreShownFromCreationBeforeTheFirstStep) {
  SpriteLibrary& sprites = SpriteLibrary::Shared();
  const SpriteId body =
      sprites.Add({.name = "early_front_0", .width = 1, .height = 1, .rgba = {0}});
  const SpriteId hair =
      sprites.Add({.name = "early_hair_front_0", .width = 1, .height = 1, .rgba = {0}});
  SceneObject& o = engine.CreateObject("hero");
  SceneObject& hairObject = o.CreateChild("Hair");
  SpriteRenderer* bodyRenderer = nullptr;
  SpriteRenderer* hairRenderer = nullptr;
  {
    // The asserts follow the end of this scope with no step between, so both sprites have to be
    // assigned during creation and not by the first frame's update.
    Engine::BuildScope scope(engine);
    bodyRenderer = &o.AddComponent<SpriteRenderer>();
    hairRenderer = &hairObject.AddComponent<SpriteRenderer>();
    o.AddComponent<CharacterRig>(CharacterRig::Settings{
        .spritePrefix = "early", .layerPrefix = "early_hair", .walkFrames = 1});
  }
  // No step yet: a frame drawn now must not show the hair as an empty (solid) renderer.
  EXPECT_EQ(bodyRenderer->Sprite(), body);
  EXPECT_EQ(hairRenderer->Sprite(), hair);
}

}  // namespace
}  // namespace hs::test
