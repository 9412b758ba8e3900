#pragma once
// The registered "Game" scene on the headless loop, as the app opens it: the shipped settings
// (assets/data/settings.json) and art, an in-memory data folder and silent audio. A test may add
// to `services` (app info, designer data) before OpenGame(), which registers the scenes, loads
// "Game" and runs its first frame. The services outlive the engine, as in the app.
//
// The scene opens on the HUD rather than the main menu (screens.firstUI=Game): these tests look
// at the run. A test of the menus sets screens.firstUI=MainMenu before OpenGame().

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/audio/audio.hpp"
#include "host/core/engine.hpp"
#include "host/core/headless_runner.hpp"
#include "host/services/app_info.hpp"
#include "host/services/platform_services.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "scenes/engine_systems.hpp"
#include "scenes/scene_registry.hpp"
#include "support/shipped_sprites.hpp"
#include "util/settings.hpp"

namespace hs::test {

class ShippedGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::LoadShippedSprites(); }

  ShippedGameTest() {
    const std::string source = std::string(HS_SOURCE_DIR) + "/assets/data/settings.json";
    std::ifstream in(source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Status merged = settings.MergeJsonText(text.str(), source);
    EXPECT_TRUE(merged) << merged.Message();
    EXPECT_TRUE(settings.MergeAssignment("screens.firstUI=Game"));
    services = PlatformServices{
        .storage = &storage, .crypto = &crypto, .audio = &audio, .settings = &settings};
  }

  void OpenGame() {
    RegisterScenes(engine, services);
    engine.Scenes().LoadScene(std::string(kGameSceneName));
    runner.Step();
  }
  void Run(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  MemoryStorage storage;
  OpenSslCrypto crypto;
  SilentAudioBackend backend;
  Audio audio{backend};
  Settings settings;
  AppInfo appInfo;
  PlatformServices services;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
};

}  // namespace hs::test
