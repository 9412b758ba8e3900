#pragma once
// The synthesised sounds of a game, rendered when they are needed rather than at start. Made
// from checked recipes (sound_synth.hpp), whose lengths are known without rendering, so the
// audio model can declare every clip at once.
//
// THREADS. StartWorker starts one worker thread that renders the recipes one by one, effects
// first (short, and the first a player hears), then songs (long; music starts seconds later),
// each in file order. Everything else is called on the frame thread:
//  - TakeFinished hands over a clip the worker has finished; it takes no lock while nothing new
//    is finished, and it never blocks.
//  - TakeNow hands over a recipe's samples at once, for a clip played before the worker got to
//    it: it renders them itself if the worker has not begun them, waits for the worker if it is
//    rendering them, or takes its finished result. Each clip is handed over once.
// Without StartWorker nothing renders until a TakeNow, so a game that plays no samples (the
// headless game, a machine without a sound device) never synthesises a thing.
// The destructor stops the worker between two notes and joins it (a quit right after start does
// not wait for a song).

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "host/audio/sound_synth.hpp"
#include "host/services/audio_clip.hpp"

namespace hs {

class SoundBank {
 public:
  explicit SoundBank(std::vector<SynthRecipe> recipes);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  const std::vector<SynthRecipe>& Recipes() const { return _recipes; }

  // Starts the worker (once; later calls do nothing).
  void StartWorker();
  // A clip the worker finished and nobody took yet: its recipe index into `index` and its
  // samples into `clip`. False when there is none.
  bool TakeFinished(std::size_t& index, AudioClip& clip);
  // Recipe `index`'s samples now (see THREADS). An empty clip if it was handed over already.
  AudioClip TakeNow(std::size_t index);
  // Recipes rendered so far, by the worker or by TakeNow.
  int RenderedCount() const { return _rendered.load(); }

 private:
  enum class State : std::uint8_t { Waiting, Rendering, Finished, Taken };

  void Work();
  // The next recipe the worker should render, marked Rendering; false when none is left.
  bool NextForWorker(std::size_t& index);

  std::vector<SynthRecipe> _recipes;
  std::vector<std::size_t> _order;  // recipe indices, in the worker's order
  std::mutex _mutex;                // guards the three below
  std::condition_variable _finished;
  std::vector<State> _state;
  std::vector<AudioClip> _clips;
  std::size_t _next = 0;  // into _order
  std::atomic<int> _waiting{0};  // Finished and not taken: TakeFinished looks only when > 0
  std::atomic<int> _rendered{0};
  std::atomic<bool> _stop{false};
  std::thread _worker;
};

}  // namespace hs
