/*
 * Hands out rendered clips from a worker thread or, on demand, from the calling thread. A recipe's
 * state moves under _mutex from Waiting through Rendering and Finished to Taken, or straight from
 * Waiting to Taken when TakeNow renders it. Whoever moves it out of Waiting owns the render, so no
 * recipe is rendered twice.
 */
#include "host/audio/sound_bank.hpp"

#include <utility>

namespace hs {

SoundBank::SoundBank(std::vector<SynthRecipe> recipes)
    : _recipes(std::move(recipes)), _state(_recipes.size(), State::Waiting),
      _clips(_recipes.size()) {
  for (const bool songs : {false, true}) {
    for (std::size_t i = 0; i < _recipes.size(); ++i) {
      if (_recipes[i].song == songs) _order.push_back(i);
    }
  }
}

SoundBank::~SoundBank() {
  _stop.store(true);
  if (_worker.joinable()) _worker.join();
}

void SoundBank::StartWorker() {
  // The thread stays joinable after its work is done, so a second call cannot start another.
  if (_worker.joinable() || _recipes.empty()) return;
  _worker = std::thread([this] { Work(); });
}

bool SoundBank::NextForWorker(std::size_t& index) {
  std::lock_guard<std::mutex> lock(_mutex);
  while (_next < _order.size()) {
    const std::size_t candidate = _order[_next++];
    if (_state[candidate] != State::Waiting) continue;  // taken by TakeNow already
    _state[candidate] = State::Rendering;
    index = candidate;
    return true;
  }
  return false;
}

void SoundBank::Work() {
  std::size_t index = 0;
  while (!_stop.load() && NextForWorker(index)) {
    // Rendered without the lock, so that the frame thread can meanwhile take other clips.
    AudioClip clip = SoundSynth::Render(_recipes[index], &_stop);
    if (_stop.load()) return;  // possibly unfinished; nobody will take it
    ++_rendered;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _clips[index] = std::move(clip);
      _state[index] = State::Finished;
    }
    ++_waiting;
    _finished.notify_all();
  }
}

bool SoundBank::TakeFinished(std::size_t& index, AudioClip& clip) {
  if (_waiting.load() == 0) return false;
  std::lock_guard<std::mutex> lock(_mutex);
  for (std::size_t i = 0; i < _state.size(); ++i) {
    if (_state[i] != State::Finished) continue;
    _state[i] = State::Taken;
    clip = std::move(_clips[i]);
    index = i;
    --_waiting;
    return true;
  }
  return false;
}

AudioClip SoundBank::TakeNow(std::size_t index) {
  if (index >= _recipes.size()) return {};
  std::unique_lock<std::mutex> lock(_mutex);
  // Waiting releases the mutex, which the worker needs to publish the clip.
  _finished.wait(lock, [&] { return _state[index] != State::Rendering; });
  if (_state[index] == State::Taken) return {};
  if (_state[index] == State::Finished) {
    _state[index] = State::Taken;
    --_waiting;
    return std::move(_clips[index]);
  }
  _state[index] = State::Taken;  // the worker skips it from now on
  // Unlocked before the long render, so the worker can go on with other recipes.
  lock.unlock();
  AudioClip clip = SoundSynth::Render(_recipes[index]);
  ++_rendered;
  return clip;
}

}  // namespace hs
