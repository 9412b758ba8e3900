#pragma once
// The game's sounds are synthesised at start from small text files (assets/audio/), in the
// key = value format of host/key_value_text.hpp. Output: mono float clips at 44100 Hz, each
// normalised so that its loudest sample is exactly `peak`. The same text always gives the same
// samples (noise comes from a seeded generator).
//
// Sound effect, *.sfx: top keys, then one or more [voice] sections, mixed together.
//   length = 0.25      seconds, 0.01..5 (required)
//   peak = 0.8         loudest sample, 0.05..0.95
//   seed = 1           noise seed
//   echo_delay = 0     seconds; with echo_feedback 0..0.9 and echo_mix 0..1, a feedback echo
//   [voice]
//   wave = sine        sine | square | triangle | saw | noise
//   freq = 440         Hz (noise: 0 is white noise, above 0 a sample-and-hold rate)
//   start = 0          seconds after the clip starts
//   hold = -1          seconds held before the release; below 0: until the release ends the clip
//   attack = 0.005     seconds; decay (seconds) falls to sustain (level 0..1); release (seconds)
//   volume = 1         0..2
//   sweep = 0          pitch glide in semitones (negative falls) over sweep_time seconds
//   vibrato_rate, vibrato_depth      Hz, semitones
//   tremolo_rate, tremolo_depth      Hz, 0..1 of the level
//   detune = 0         cents; a second oscillator that far above the first, for a thicker tone
//   sub = 0            level 0..1 of a sine one octave below
//   duty = 0.5         square pulse width 0.05..0.95
//   filter = none      none | lowpass | highpass | bandpass, at cutoff Hz, gliding to
//   cutoff, cutoff_end cutoff_end Hz over the voice (0: no glide), with resonance (Q 0.5..20)
//   drive = 0          soft saturation, 0..10
//
// Music, *.song: top keys tempo (beats per minute, 30..300), step (beats per note step,
// default 0.5), peak (default 0.7), seed and the echo keys; [instrument NAME] sections with the
// voice keys (freq is the pitch of an `x` hit, start and hold do not apply) and gate (part of
// a note's length it is held, 0.05..1); [track NAME] sections with instrument = NAME, volume,
// transpose (semitones), repeat (times the notes play, 1..64) and notes = tokens, one token per
// step: a note (C4, F#3, Bb2), `x` (a hit at the instrument's freq), `.` (hold the note before),
// `-` (rest), `|` (a bar line, ignored). Several `notes` lines join up. The song lasts as long as
// its longest track; release and echo tails wrap round to the start, so the clip loops cleanly.
//
// Errors name the file and line; a file with any error gives no clip (so a typo never plays as
// noise), and loading goes on with the next file.
//
// Reading and rendering are apart: ReadFolder checks every file and works out its exact length
// (a few microseconds a file) without synthesising a sample, so a game can declare its clips at
// once and render them later, off the frame thread (sound_bank.hpp), or never where nothing
// plays. Render(recipe) gives the same samples as RenderEffect / RenderSong of its text.

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/audio_clip.hpp"

namespace hs {

struct SynthResult {
  std::optional<AudioClip> clip;    // absent when the file had an error
  std::vector<std::string> errors;  // "file:line: message"
};

struct SynthFolder {
  std::vector<AudioClip> clips;     // one per good file, named after the file without extension
  std::vector<std::string> errors;
};

// A sound file that was read and checked, not yet rendered.
struct SynthRecipe {
  std::string clipName;  // the file name without its extension
  std::string fileName;  // labels errors
  bool song = false;     // *.song, else *.sfx
  std::string text;
  std::size_t sampleCount = 0;  // exactly as many as Render gives

  float Length() const;  // seconds
};

struct SynthRecipes {
  std::vector<SynthRecipe> recipes;  // one per good file, sorted by file name
  std::vector<std::string> errors;
};

class SoundSynth {
 public:
  static constexpr int kSampleRate = 44100;

  // `clipName` names the clip; `fileName` labels the errors.
  static SynthResult RenderEffect(std::string_view text, std::string_view clipName,
                                  std::string_view fileName);
  static SynthResult RenderSong(std::string_view text, std::string_view clipName,
                                std::string_view fileName);

  // Reads and checks every *.sfx and *.song file of `folder` (sorted by name, not recursive).
  static SynthRecipes ReadFolder(const std::string& folder);
  // The samples of a recipe from ReadFolder. Once `cancel` turns true a song stops part-way
  // (between two notes) and comes back unfinished: a caller that cancels drops the result.
  static AudioClip Render(const SynthRecipe& recipe, const std::atomic<bool>* cancel = nullptr);
  // ReadFolder, then Render of every recipe.
  static SynthFolder LoadFolder(const std::string& folder);
};

}  // namespace hs
