// A busy run frame of the progression side: three sound effects started (the pool of ten is
// warm), the coin counter restarted as on a pickup and the score counter jumping as on a kill,
// then the frame itself with the playlist and both counters stepping. Reports allocations per
// frame, which should be 0 once the pool and the label buffers are warm.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.hpp"
#include "audio/audio_controller.hpp"
#include "host/audio/audio.hpp"
#include "host/ui/text.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/asset_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "screens/ui_view_coin.hpp"
#include "screens/ui_view_score.hpp"

namespace hs {
namespace {

AudioClip Tone(const char* name, float seconds) {
  AudioClip clip;
  clip.name = name;
  clip.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)),
                      0.1f);
  return clip;
}

void BM_SoundsAndCountersFrame(benchmark::State& state) {
  SilentAudioBackend backend;
  Audio audio(backend);
  MemoryStorage storage;
  OpenSslCrypto crypto;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SaveGameController& save =
      engine.CreateObject("Save").AddComponent<SaveGameController>(storage, crypto, "1.0.0");
  AssetCatalogue catalogue;
  catalogue.Audio.BackgroundMusicDictionary[BackgroundMusicType::BackgroundMusic1] = {
      "Track1", audio.AddClip(Tone("Track1", 2.0f))};
  catalogue.Audio.BackgroundMusicDictionary[BackgroundMusicType::BackgroundMusic2] = {
      "Track2", audio.AddClip(Tone("Track2", 2.0f))};
  catalogue.Audio.SoundEffectDictionary[SoundEffectType::ZombieHit] = {
      .AudioClip = {"Hit", audio.AddClip(Tone("Hit", 0.1f))},
      .Volume = 0.8f,
      .PitchRange = {.Min = 0.9f, .Max = 1.1f}};
  engine.CreateObject("Assets").AddComponent<AssetController>(std::move(catalogue));
  AudioController& sounds = engine.CreateObject("Audio").AddComponent<AudioController>(audio);
  SceneObject& coinObject = engine.CreateObject("Coin");
  UIViewCoin& coin = coinObject.AddComponent<UIViewCoin>(&coinObject.AddComponent<Text>());
  SceneObject& scoreObject = engine.CreateObject("Score");
  UIViewScore& score = scoreObject.AddComponent<UIViewScore>(&scoreObject.AddComponent<Text>());
  engine.AddStage(FramePhase::Late, [&audio](Engine&) { audio.Update(1.0f / 60.0f); });
  SaveGameData& record = save.SaveGameData();
  record.Coin = 1000000;
  record.Score = 1000000;
  runner.RunFrames(60);

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    for (int i = 0; i < 3; ++i) sounds.PlaySoundEffect(SoundEffectType::ZombieHit);
    ++record.Coin;
    ++record.Score;
    coin.UpdateCoinText(0.1f);
    score.UpdateScoreText(0.0f);
    runner.Step();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundsAndCountersFrame);

}  // namespace
}  // namespace hs
