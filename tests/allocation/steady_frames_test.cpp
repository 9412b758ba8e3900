// Steady-state frames of the real game allocate nothing: the Game scene run after run, played
// by the autoplayer (steering, sword, fire, the continue offer, play again: the same every time
// for the same seed), its trace written, counted over fifty runs (about 82,000 frames) after a
// warm-up that has been through every screen of a run once. Global operator new is counted by
// bench/allocation_counter.cpp. Every counted frame must allocate nothing, the eventful ones
// included: frames that save the record (every coin picked up), show or hide a screen, complete
// a mission, grow a pool or bring more onto the field than ever before. The report breaks the
// frames down by those kinds, so a failure says which kind of frame allocated.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "allocation_counter.hpp"
#include "app/asset_paths.hpp"
#include "testing/game_probe.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "testing/testing_port.hpp"
#include "platform/headless/memory_storage.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

constexpr int kWarmUpFrames = 4000;
// Counted until this many more runs have started: each restart leaves the screen stack one
// entry deeper, so fifty of them show that it does not grow its storage.
constexpr int kCountedRuns = 50;
constexpr int kMaxCountedFrames = 200000;  // a bound in case the runs stop coming

TEST(SteadyFrames, FiftyRunsOfPlayAllocateNothing) {
  testing::TempFolder folder;
  LaunchOptions options;
  options.headless = true;
  options.frames = kWarmUpFrames + kMaxCountedFrames;
  options.seed = 20261222;
  options.bot = true;
  options.trace = folder.Path() + "/trace.jsonl";
  options.traceEvery = 1;
  const AssetPaths assets = FindAssetPaths("", "");
  Result<Settings> settings = LoadSettings(options, assets);
  ASSERT_TRUE(settings) << settings.Message();
  MemoryStorage storage;
  HeadlessGame game(options, settings.Value(), assets, storage);
  ASSERT_TRUE(game.Start());
  for (int i = 0; i < kWarmUpFrames; ++i) ASSERT_TRUE(game.Step());

  struct Costly {
    int frame;
    std::uint64_t allocations;
  };
  std::vector<Costly> costly;  // frames that allocated
  costly.reserve(kMaxCountedFrames);
  std::vector<GameProbe::PoolSize> pools;
  pools.reserve(16);
  std::vector<GameProbe::ZombieView> zombies;
  zombies.reserve(512);
  auto onField = [&] {
    const GameProbe& probe = *game.Port().Probe();
    probe.Zombies(zombies);
    return static_cast<int>(zombies.size()) + probe.CoinsOnField() + probe.BulletsFlying();
  };
  int peak = onField();
  std::vector<GameProbe::ScreenRun> stack;
  stack.reserve(32);
  auto screens = [&] {  // the depth of the screen stack and its top
    game.Port().Probe()->ScreenStack(stack);
    std::size_t depth = 0;
    for (const GameProbe::ScreenRun& run : stack) depth += run.count;
    return std::pair<std::size_t, std::string_view>(depth,
                                                    stack.empty() ? "" : stack.back().screen);
  };
  auto screensBefore = screens();
  // The current mission and whether one completed in this run.
  auto mission = [&] {
    const auto m = game.Port().Probe()->CurrentMission();
    return m ? std::pair<std::string_view, bool>(m->current, m->completedInRun)
             : std::pair<std::string_view, bool>("", false);
  };
  auto missionBefore = mission();
  auto poolObjects = [&] {
    game.Port().Probe()->PoolSizes(pools);
    int n = 0;
    for (const GameProbe::PoolSize& p : pools) n += p.objects;
    return n;
  };
  std::uint64_t steady = 0;
  std::uint64_t inGrowthFrames = 0;
  std::uint64_t inPeakFrames = 0;
  std::uint64_t inScreenFrames = 0;
  std::uint64_t inMissionFrames = 0;
  int screenFrames = 0;
  int missionFrames = 0;
  int saveFrames = 0;  // steady frames that saved the record
  int growthFrames = 0;
  int peakFrames = 0;
  std::uint64_t all = 0;
  int objectsBefore = poolObjects();
  auto runs = [&] {
    const auto counters = game.Port().Probe()->RunCounters();
    return counters ? counters->runs : 0;
  };
  const int runsBefore = runs();
  int counted = 0;
  for (; runs() - runsBefore < kCountedRuns && counted < kMaxCountedFrames; ++counted) {
    const int savesBefore = game.Port().Saves();
    const std::uint64_t before = bench::AllocationCount();
    const Status s = game.Step();
    const std::uint64_t used = bench::AllocationCount() - before;
    ASSERT_TRUE(s) << s.Message();
    const int objectsNow = poolObjects();
    const int fieldNow = onField();
    const auto screensNow = screens();
    const auto missionNow = mission();
    if (used > 0) costly.push_back({game.Frame(), used});
    all += used;
    if (screensNow != screensBefore) {
      ++screenFrames;
      inScreenFrames += used;
    } else if (missionNow != missionBefore) {
      ++missionFrames;
      inMissionFrames += used;
    } else if (objectsNow != objectsBefore) {
      ++growthFrames;
      inGrowthFrames += used;
    } else if (fieldNow > peak) {
      ++peakFrames;
      inPeakFrames += used;
    } else {
      steady += used;
      if (game.Port().Saves() != savesBefore) ++saveFrames;
    }
    objectsBefore = objectsNow;
    screensBefore = screensNow;
    missionBefore = missionNow;
    if (fieldNow > peak) peak = fieldNow;
  }
  std::printf(
      "steady frames: %d (%d of them saved the record), allocations in them: %llu\n"
      "frames that showed or hid a screen: %d, allocations in them: %llu\n"
      "frames in which a mission completed: %d, allocations in them: %llu\n"
      "frames in which a pool grew: %d, allocations in them: %llu\n"
      "frames with a new peak on the field (%d objects at most): %d, allocations: %llu\n",
      counted - screenFrames - missionFrames - growthFrames - peakFrames, saveFrames,
      static_cast<unsigned long long>(steady), screenFrames,
      static_cast<unsigned long long>(inScreenFrames), missionFrames,
      static_cast<unsigned long long>(inMissionFrames), growthFrames,
      static_cast<unsigned long long>(inGrowthFrames), peak, peakFrames,
      static_cast<unsigned long long>(inPeakFrames));
  std::string where;
  for (std::size_t i = 0; i < costly.size() && i < 20; ++i) {
    where += " frame " + std::to_string(costly[i].frame) + ": " +
             std::to_string(costly[i].allocations) + ";";
  }
  EXPECT_GE(runs() - runsBefore, kCountedRuns) << "only " << counted << " frames were run";
  EXPECT_EQ(all, 0u) << costly.size() << " frames allocated, first ones:" << where;
  ASSERT_TRUE(game.Finish());
}

}  // namespace
}  // namespace hs
