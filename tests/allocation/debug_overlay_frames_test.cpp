// The debug overlays cost nothing per frame once warm, except when the read-out refreshes (once
// a second of real time): the real game in-process with --debug-overlays, played by the
// autoplayer with every line of the read-out on, counted frame by frame after a warm-up through
// every screen of a run. A frame that refreshes the read-out builds its text and reads the device
// facts (copies of their texts); every other frame must allocate nothing. The report gives the
// refresh frames' figure.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "allocation_counter.hpp"
#include "diagnostics/debug.hpp"
#include "diagnostics/debug_fps.hpp"
#include "host/core/engine.hpp"
#include "support/headless_session.hpp"

namespace hs {
namespace {

constexpr int kWarmUpFrames = 4000;
constexpr int kCountedFrames = 6000;

TEST(DebugOverlayFrames, OnlyTheReadOutsRefreshesAllocate) {
  Debug::Reset();
  LaunchOptions options;
  options.headless = true;
  options.frames = kWarmUpFrames + kCountedFrames;
  options.seed = 20261222;
  options.bot = true;
  options.debugOverlays = true;
  for (const char* line : {"platform", "cpuModel", "gpuModel", "gpuApi", "gpuSpec", "ramSize",
                           "screenData", "deviceModel"}) {
    options.assignments.push_back(std::string("debugFPS.") + line + "=true");
  }
  testing::HeadlessSession session(options);
  ASSERT_TRUE(session.Start()) << session.Problem();
  HeadlessGame& game = *session.game;
  for (int i = 0; i < kWarmUpFrames; ++i) ASSERT_TRUE(game.Step());
  const DebugFPS* fps = game.GetEngine().FindObjectOfType<DebugFPS>();
  ASSERT_NE(fps, nullptr) << "the run carries the overlays";

  int refreshFrames = 0;
  std::uint64_t inRefreshes = 0, inOthers = 0, mostInARefresh = 0;
  std::string others;
  for (int i = 0; i < kCountedFrames; ++i) {
    const int refreshesBefore = fps->Refreshes();
    const std::uint64_t before = bench::AllocationCount();
    ASSERT_TRUE(game.Step());
    const std::uint64_t used = bench::AllocationCount() - before;
    if (fps->Refreshes() != refreshesBefore) {
      ++refreshFrames;
      inRefreshes += used;
      mostInARefresh = std::max(mostInARefresh, used);
    } else if (used > 0) {
      inOthers += used;
      if (others.size() < 200) others += " frame " + std::to_string(game.Frame()) + ": " + std::to_string(used) + ";";
    }
  }
  std::printf("refresh frames: %d, allocations in them: %llu (at most %llu in one); "
              "other frames: %d, allocations in them: %llu\n",
              refreshFrames, static_cast<unsigned long long>(inRefreshes),
              static_cast<unsigned long long>(mostInARefresh), kCountedFrames - refreshFrames,
              static_cast<unsigned long long>(inOthers));
  EXPECT_GE(refreshFrames, kCountedFrames / 61);
  EXPECT_EQ(inOthers, 0u) << "frames between refreshes allocated:" << others;
  Debug::Reset();
}

}  // namespace
}  // namespace hs
