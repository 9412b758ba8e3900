/*
 * Checks how a frame's length becomes delta time, game time and real time. With a fixedStep of 0
 * the manual clock decides the length; with a positive one the clock is ignored.
 */
#include <limits>

#include "host/core/engine_fixture.hpp"

namespace hs::test {

// Frames whose length the test decides, read from the manual clock.
class ClockedTest : public ::testing::Test {
 protected:
  HeadlessRunner runner{EngineOptions{.fixedStep = 0.0}};
  Time& time = runner.GetEngine().GetTime();
};

TEST_F(ClockedTest, ScaledDeltaIsCappedAtAThirdOfASecondAndUnscaledIsNot) {
  struct Case {
    double frame;
    float scale;
    float delta;
  };
  // The cap applies after scaling: 0.25 s at scale 2 is 0.5 s, cut to 1/3, while 0.1 s at scale 2
  // stays at 0.2.
  const Case cases[] = {{0.1, 1.0f, 0.1f},         {2.0, 1.0f, 1.0f / 3.0f}, {0.1, 2.0f, 0.2f},
                        {0.25, 2.0f, 1.0f / 3.0f}, {0.5, 0.0f, 0.0f},        {0.1, 0.5f, 0.05f}};
  for (const Case& c : cases) {
    time.SetTimeScale(c.scale);
    runner.Step(c.frame);
    EXPECT_FLOAT_EQ(time.DeltaTime(), c.delta) << c.frame << " s at scale " << c.scale;
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), static_cast<float>(c.frame));
  }
  // The plain sum of the six frame lengths, without scale or cap.
  EXPECT_NEAR(time.RealtimeSinceStartup(), 3.05, 1e-9);
  EXPECT_NEAR(time.GameTime(), 0.1 + 1.0 / 3.0 + 0.2 + 1.0 / 3.0 + 0.05, 1e-6);
}

TEST_F(ClockedTest, NegativeOrBrokenTimeScalesAreZero) {
  time.SetTimeScale(-1.0f);
  EXPECT_EQ(time.TimeScale(), 0.0f);
  time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(time.TimeScale(), 0.0f);
}

TEST(FixedStepTime, EveryFrameAdvancesByTheStepWhateverTheClockSays) {
  HeadlessRunner runner{EngineOptions{.fixedStep = 0.02}};
  runner.Clock().Advance(10.0);
  runner.GetEngine().Step();
  runner.Step(5.0);
  const Time& time = runner.GetEngine().GetTime();
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.02f);
  // Two frames of 0.02 s, although the clock moved by 15 s.
  EXPECT_NEAR(time.RealtimeSinceStartup(), 0.04, 1e-12);
  EXPECT_EQ(time.FrameCount(), 2);
  EXPECT_TRUE(time.IsFixedStep());
}

}  // namespace hs::test
