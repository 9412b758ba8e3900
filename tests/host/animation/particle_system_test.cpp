/*
 * Checks a particle system from outside: whether it plays, how many particles are alive and which
 * sprites it draws. Each test puts systems on scene objects, starts them with Play or by
 * activating the object, and lets time pass through the runner at a sixtieth of a second a frame.
 * Drawing is read from a list the test fills itself or from the one the world pass builds.
 */
#include "host/core/engine_fixture.hpp"
#include "host/animation/animation_system.hpp"
#include "host/services/draw_list.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "host/animation/particle_system.hpp"
#include "host/services/sprite.hpp"

namespace hs::test {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  AnimationSystem animation{engine};

  // Call sites name just the settings a test depends on, in the order Settings declares them; the
  // rest keep their defaults.
  ParticleSystem& Make(SceneObject& object, ParticleSystem::Settings settings = {}) {
    return object.AddComponent<ParticleSystem>(settings);
  }
};

TEST_F(ParticleSystemTest, NothingPlaysUntilToldAndABurstEndsByItself) {
  SceneObject& o = engine.CreateObject("fx");
  ParticleSystem& fx = Make(o, {.duration = 0.5f, .burstCount = 8, .lifetime = 0.3f});
  runner.Step();
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_EQ(fx.ParticleCount(), 0);
  o.SetPosition({3, 4});
  fx.Play();
  EXPECT_TRUE(fx.IsPlaying());
  EXPECT_EQ(fx.ParticleCount(), 8);
  runner.RunFrames(20);  // particles die at 0.3 s, emission ends at 0.5 s
  EXPECT_EQ(fx.ParticleCount(), 0);
  EXPECT_TRUE(fx.IsPlaying());
  // 32 frames in all make 0.533 s, just past the 0.5 s duration, so the system ends without a Stop
  // call.
  runner.RunFrames(12);
  EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleSystemTest, StopWithClearClearsTheChildSystemsToo) {
  SceneObject& parent = engine.CreateObject("fx");
  SceneObject& child = parent.CreateChild("smoke");
  ParticleSystem& top = Make(parent, {.loop = true, .burstCount = 5});
  ParticleSystem& smoke = Make(child, {.loop = true, .burstCount = 3});
  top.Play();
  EXPECT_TRUE(smoke.IsPlaying());
  EXPECT_EQ(smoke.ParticleCount(), 3);
  runner.Step();
  top.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(top.IsPlaying());
  EXPECT_FALSE(smoke.IsPlaying());
  EXPECT_EQ(top.ParticleCount(), 0);
  EXPECT_EQ(smoke.ParticleCount(), 0);
  // A plain stop lets the live particles finish.
  top.Play();
  top.Stop();
  EXPECT_EQ(top.ParticleCount(), 5);
  EXPECT_FALSE(top.IsPlaying(true));
}

TEST_F(ParticleSystemTest, PlayOnActivateIsOffUnlessAsked) {
  SceneObject& a = engine.CreateObject("a");
  // Both objects are switched off before the component is added, so the later SetActive(true) is a
  // real activation that the setting can react to.
  a.SetActive(false);
  ParticleSystem& quiet = Make(a);
  SceneObject& b = engine.CreateObject("b");
  b.SetActive(false);
  ParticleSystem& eager = Make(b, {.playOnActivate = true});
  a.SetActive(true);
  b.SetActive(true);
  EXPECT_FALSE(quiet.IsPlaying());
  EXPECT_TRUE(eager.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyFadeAndResizeOverTheirLife) {
  SceneObject& o = engine.CreateObject("fx");
  // Speed 6 along direction 0 with no spread gives x = 6 * 0.5 = 3 at half the life. Size runs
  // from 0.2 to 0.4 and green and alpha from 1 to 0, so halfway they are 0.3 and 0.5.
  ParticleSystem& fx = Make(o, {.burstCount = 1, .lifetime = 1.0f, .speed = 6, .directionDegrees = 0,
                                .spreadDegrees = 0, .startColor = {1, 1, 1, 1},
                                .endColor = {1, 0, 0, 0}, .startSize = 0.2f, .endSize = 0.4f,
                                .orderInLayer = 7});
  fx.Play();
  runner.RunFrames(30);  // half a second
  DrawList list;
  fx.DrawWorld(list, SpriteLibrary::Shared());
  ASSERT_EQ(list.Sprites().size(), 1u);
  const WorldSprite& s = list.Sprites()[0];
  EXPECT_NEAR(s.position.x, 3.0f, 1e-3f);
  EXPECT_NEAR(s.position.y, 0.0f, 1e-4f);
  EXPECT_NEAR(s.size.x, 0.3f, 1e-3f);
  EXPECT_NEAR(s.tint.g, 0.5f, 1e-3f);
  EXPECT_NEAR(s.tint.a, 0.5f, 1e-3f);
  EXPECT_EQ(s.orderInLayer, 7);
  // Moving the object does not drag particles already out.
  o.SetPosition({-10, 0});
  runner.Step();
  DrawList again;
  fx.DrawWorld(again, SpriteLibrary::Shared());
  // Had the particle followed the object by -10, x would be near -6.9 here.
  EXPECT_GT(again.Sprites()[0].position.x, 3.0f);
}

TEST_F(ParticleSystemTest, TheWorldPassDrawsLiveParticles) {
  DrawListBuilder draw(engine);
  SceneObject& o = engine.CreateObject("fx");
  ParticleSystem& fx = Make(o, {.burstCount = 4, .lifetime = 0.5f});
  fx.Play();
  runner.Step();
  EXPECT_EQ(draw.List().Sprites().size(), 4u);
  fx.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  runner.Step();
  EXPECT_TRUE(draw.List().Sprites().empty());
}

TEST_F(ParticleSystemTest, SteadyRateAndTheParticleCapHold) {
  SceneObject& o = engine.CreateObject("fx");
  ParticleSystem& fx = Make(o, {.duration = 10, .burstCount = 0, .rateOverTime = 30,
                                .lifetime = 5, .maxParticles = 12});
  fx.Play();
  runner.RunFrames(12);  // 0.2 s at 30 a second
  EXPECT_EQ(fx.ParticleCount(), 6);
  // 1.2 s at 30 a second would make 36, and none has reached its 5 s lifetime, so it is the cap
  // that holds the count at 12.
  runner.RunFrames(60);
  EXPECT_EQ(fx.ParticleCount(), 12);
  // Paused game: nothing moves, nothing is emitted.
  engine.GetTime().SetTimeScale(0);
  // Clearing first makes a stray emission visible: ten running frames would have added five
  // particles.
  fx.Clear();
  runner.RunFrames(10);
  EXPECT_EQ(fx.ParticleCount(), 0);
}

}  // namespace
}  // namespace hs::test
