// The diagnostics object: which runs carry it, and that it is made first and kept, so the log
// facade's first message already finds the file.

#include "scenes/debug_object.hpp"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/debug.hpp"
#include "diagnostics/debug_controller.hpp"
#include "diagnostics/debug_exception.hpp"
#include "diagnostics/debug_file.hpp"
#include "diagnostics/debug_fps.hpp"
#include "diagnostics/debug_screen.hpp"
#include "host/ui/canvas.hpp"
#include "host/core/headless_runner.hpp"
#include "host/services/platform_services.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "platform/headless/manual_local_clock.hpp"
#include "platform/headless/memory_storage.hpp"
#include "scenes/engine_systems.hpp"
#include "scenes/scene_registry.hpp"
#include "util/settings.hpp"

namespace hs {
namespace {

using Build = GameController::BuildType;

// Being asked matters only in headless runs of debug and QA builds. Their window runs carry the
// object without asking, and a publish build does not carry it even when asked.
TEST(DebugObject, DebugAndQABuildsCarryItInTheWindowAndHeadlessOnlyWhenAsked) {
  struct Case {
    Build build;
    bool headless;
    bool asked;
    bool carried;
  };
  const Case cases[] = {
      {Build::DebugBuild, false, false, true},    {Build::QABuild, false, false, true},
      {Build::DebugBuild, true, false, false},    {Build::DebugBuild, true, true, true},
      {Build::QABuild, true, true, true},         {Build::PublishBuild, false, false, false},
      {Build::PublishBuild, true, true, false},   {Build::PublishBuild, false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CarriesDiagnostics(c.build, c.headless, c.asked), c.carried)
        << GameController::BuildTypeName(c.build) << (c.headless ? " headless" : " window")
        << (c.asked ? " asked" : "");
  }
}

// Runs the registered scenes headless with diagnostics asked for. The log facade keeps static
// state, so it is reset before and after each test to stop one test's file from showing up in the
// next.
class DebugObjectScenes : public ::testing::Test {
 protected:
  DebugObjectScenes() {
    Debug::Reset();
    // Set before the scenes are registered, so the limit is in place when the first scene makes
    // the diagnostics object.
    EXPECT_TRUE(settings.MergeAssignment("debugFile.maxMessages=1000"));
    RegisterScenes(engine, services, {.diagnostics = true});
  }
  // This body runs before the members are destroyed, so the facade is reset while the engine and
  // its objects still exist.
  ~DebugObjectScenes() override { Debug::Reset(); }
  // One Step after the load gives the new scene its first frame, so the checks can follow
  // directly.
  void Open(std::string_view scene) {
    engine.Scenes().LoadScene(scene);
    runner.Step();
  }

  MemoryStorage storage;
  // A clock that does not follow the machine's time. value() would throw if the parts did not form
  // a valid date.
  ManualLocalClock clock{DateTime::FromParts(2026, 6, 1, 12, 0, 0).value()};
  // No crypto and no designer data: the game scene complains, which is what the file is for.
  Settings settings;
  FixedDeviceInfo device;
  // Holds pointers to the members above, so they are declared first and outlive it. The runner and
  // the systems come after it and are destroyed before it.
  PlatformServices services{.storage = &storage, .localClock = &clock, .device = &device,
                            .settings = &settings};
  // The order of these three matters: engine refers into the runner, and systems is built from
  // engine. Destruction runs the other way, so the systems go first.
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
};

// The first scene is opened twice with the game scene in between. A second diagnostics object
// would show in the counts, and a replaced one would show as a different DebugFile pointer.
TEST_F(DebugObjectScenes, TheFirstSceneMakesItOnceAndItOutlivesEverySceneLoad) {
  Open(kFirstSceneName);
  DebugFile* file = engine.FindObjectOfType<DebugFile>();
  ASSERT_NE(file, nullptr);
  Open(kGameSceneName);
  Open(kFirstSceneName);
  EXPECT_EQ(engine.FindObjectsOfType<DebugException>(true).size(), 1u);
  EXPECT_EQ(engine.FindObjectOfType<DebugFile>(), file);
  EXPECT_EQ(Debug::File(), file);
  EXPECT_EQ(engine.FindObjectsOfType<DebugFPS>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<DebugScreen>().size(), 1u);
  ASSERT_NE(DebugController::Instance, nullptr);
  EXPECT_EQ(DebugController::Instance->DebugCanvas()->SortingOrder(), kDebugCanvasSortingOrder);
  EXPECT_TRUE(DebugController::Instance->Group(DebugController::AnchorType::TopLeft)->ActiveSelf());
  // A file that was never written becomes an empty text, so the search below fails with a readable
  // message instead of reading an empty optional.
  const std::string text = storage.File(std::string(DebugFile::kFileName)).value_or("");
  EXPECT_NE(text.find(" - LogError: Game scene: no data folder or no SHA-256 service"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace hs
