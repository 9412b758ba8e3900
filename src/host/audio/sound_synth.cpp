/*
 * Turns text descriptions of effects and songs into sample buffers. Text goes through Read, which
 * splits it with KeyValueText and lets ParseEffect or ParseSong check it into a plan; the matching
 * render function then mixes each note into one buffer with RenderNote, adds the echo and scales
 * to the wanted peak. A plan may be rendered only when its error list is empty. ReadFolder checks
 * files and works out their lengths but keeps the text, which Render parses again later. Noise
 * comes from a generator seeded by the plan, so rendering a recipe again repeats the same samples.
 */
#include "host/audio/sound_synth.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "host/services/asset_folder.hpp"
#include "host/audio/key_value_text.hpp"

namespace hs {
namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kMaxEffectSeconds = 5.0f;
constexpr float kMaxSongSeconds = 180.0f;
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// One sound layer of an effect, or the instrument of a song track; a key missing from the text
// leaves the default given here. Times are in seconds, frequencies in Hz.
struct Voice {
  Wave wave = Wave::Sine;
  FilterKind filter = FilterKind::None;
  float freq = 440.0f;
  float start = 0.0f;
  // Negative means not given: an effect then derives the hold from its length.
  float hold = -1.0f;
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
  float volume = 1.0f;
  // Semitones the pitch moves by over sweepTime, after which it stays there: 12 ends an octave up.
  float sweep = 0.0f;
  float sweepTime = 0.1f;
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;
  float tremoloRate = 0.0f;
  float tremoloDepth = 0.0f;
  // In cents, for a second oscillator mixed in at equal level; 0 leaves that oscillator out.
  float detune = 0.0f;
  float sub = 0.0f;
  float duty = 0.5f;
  float cutoff = 20000.0f;
  float cutoffEnd = 0.0f;
  float resonance = 0.707f;
  float drive = 0.0f;
  // Fraction of a song note's steps that is held before the release; effects do not use it.
  float gate = 0.9f;
};

struct Echo {
  float delay = 0.0f;
  float feedback = 0.0f;
  float mix = 0.0f;
};

struct NumberKey {
  const char* name;
  float Voice::*field;
  float min;
  float max;
};

// The lower bounds protect the maths further down: cutoff is a divisor in the filter sweep and
// resonance in the filter, so neither may be 0. A new numeric key needs a field in Voice and a row
// here.
constexpr NumberKey kVoiceKeys[] = {
    {"freq", &Voice::freq, 0.0f, 20000.0f},
    {"start", &Voice::start, 0.0f, kMaxSongSeconds},
    {"hold", &Voice::hold, -1.0f, kMaxSongSeconds},
    {"attack", &Voice::attack, 0.0f, 10.0f},
    {"decay", &Voice::decay, 0.0f, 10.0f},
    {"sustain", &Voice::sustain, 0.0f, 1.0f},
    {"release", &Voice::release, 0.0f, 10.0f},
    {"volume", &Voice::volume, 0.0f, 2.0f},
    {"sweep", &Voice::sweep, -96.0f, 96.0f},
    {"sweep_time", &Voice::sweepTime, 0.0f, 10.0f},
    {"vibrato_rate", &Voice::vibratoRate, 0.0f, 50.0f},
    {"vibrato_depth", &Voice::vibratoDepth, 0.0f, 12.0f},
    {"tremolo_rate", &Voice::tremoloRate, 0.0f, 100.0f},
    {"tremolo_depth", &Voice::tremoloDepth, 0.0f, 1.0f},
    {"detune", &Voice::detune, -1200.0f, 1200.0f},
    {"sub", &Voice::sub, 0.0f, 1.0f},
    {"duty", &Voice::duty, 0.05f, 0.95f},
    {"cutoff", &Voice::cutoff, 10.0f, 20000.0f},
    {"cutoff_end", &Voice::cutoffEnd, 0.0f, 20000.0f},
    {"resonance", &Voice::resonance, 0.5f, 20.0f},
    {"drive", &Voice::drive, 0.0f, 10.0f},
    {"gate", &Voice::gate, 0.05f, 1.0f},
};

// xorshift32: small, fast and the same everywhere.
class Noise {
 public:
  // A state of 0 would stay 0 through every shift and xor, so seed 0 is swapped for a fixed
  // non-zero value.
  explicit Noise(std::uint32_t seed) : _state(seed == 0 ? 0x9e3779b9u : seed) {}
  float Next() {  // -1..1
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just below 2, and the
    // subtraction centres that on 0.
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t _state;
};

// Removes the step discontinuity of a naive saw or square (PolyBLEP), t = phase 0..1.
float PolyBlep(float t, float dt) {
  // Only samples within one step dt of the wrap are changed. At t = 0 the result is -1, so a saw
  // there gives 0 - 1 + 1 = 0, the middle of its jump from 1 to -1. With dt = 0 neither branch is
  // taken and nothing is divided by it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// One sample of a waveform at `phase`, a position in the cycle from 0 up to 1; `dt` is the phase
// step per sample. Noise gives 0 here because RenderNote draws it from the generator.
float Oscillator(Wave wave, float phase, float dt, float duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw:
      return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Wave::Square: {
      float v = phase < duty ? 1.0f : -1.0f;
      v += PolyBlep(phase, dt);
      float shifted = phase - duty;
      if (shifted < 0.0f) shifted += 1.0f;
      // A duty of 0.25 averages 0.25 - 0.75 = -0.5, so the levels become 1.5 and -0.5 with a mean
      // of 0.
      return v - PolyBlep(shifted, dt) - (2.0f * duty - 1.0f);  // a narrow pulse has a DC offset
    }
    case Wave::Noise:
      return 0.0f;
  }
  return 0.0f;
}

// Topology-preserving state-variable filter (stable at every cutoff below Nyquist).
class Filter {
 public:
  // Filters one sample and carries _ic1 and _ic2 over to the next, so each note needs a Filter of
  // its own and its samples in order. The cached cutoff and q start at -1, which no checked voice
  // uses, so the first call computes the coefficients.
  float Process(FilterKind kind, float in, float cutoff, float q) {
    if (cutoff != _cutoff || q != _q) {  // the tangent is the costly part; most voices hold still
      _cutoff = cutoff;
      _q = q;
      // The cap stays clear of half the sample rate, where the tangent goes to infinity.
      const float g = std::tan(std::numbers::pi_v<float> * std::min(cutoff, kRate * 0.45f) / kRate);
      _k = 1.0f / q;
      _a1 = 1.0f / (1.0f + g * (g + _k));
      _a2 = g * _a1;
      _a3 = g * _a2;
    }
    const float k = _k, a1 = _a1, a2 = _a2, a3 = _a3;
    const float v3 = in - _ic2;
    const float v1 = a1 * _ic1 + a2 * v3;
    const float v2 = _ic2 + a2 * _ic1 + a3 * v3;
    _ic1 = 2.0f * v1 - _ic1;
    _ic2 = 2.0f * v2 - _ic2;
    switch (kind) {
      case FilterKind::Lowpass:
        return v2;
      case FilterKind::Highpass:
        return in - k * v1 - v2;
      case FilterKind::Bandpass:
        return v1;
      case FilterKind::None:
        break;
    }
    return in;
  }

 private:
  float _ic1 = 0.0f;
  float _ic2 = 0.0f;
  float _cutoff = -1.0f;
  float _q = -1.0f;
  float _k = 0.0f, _a1 = 0.0f, _a2 = 0.0f, _a3 = 0.0f;
};

// Level of a voice `t` seconds into a note: a linear attack to 1, an eased decay to the sustain
// level, that level until holdTime, then an eased release to 0.
float Envelope(const Voice& v, float t, float holdTime) {
  const auto shaped = [](float from, float to, float u) {  // eases out, 0 <= u <= 1
    const float w = 1.0f - u;
    // Squaring the remainder makes the change fast at first: from 1 to 0.7, halfway gives 0.7 +
    // 0.3 * 0.25 = 0.775.
    return to + (from - to) * w * w;
  };
  const auto held = [&](float time) {
    // The floor avoids a division by zero and a hard jump at the start. Decay needs none: when it
    // is 0, the next test fails for any time past the attack.
    const float attack = std::max(v.attack, 0.001f);
    if (time < attack) return time / attack;
    if (time < attack + v.decay) return shaped(1.0f, v.sustain, (time - attack) / v.decay);
    return v.sustain;
  };
  if (t < holdTime) return held(t);
  const float release = std::max(v.release, 0.002f);
  const float u = (t - holdTime) / release;
  // The release starts from the level reached at holdTime, so a note let go during its attack or
  // decay fades without a jump.
  return u >= 1.0f ? 0.0f : shaped(held(holdTime), 0.0f, u);
}

// Adds one note of `v` at `freq` Hz to `out` from sample `first`, held for `holdTime` seconds
// and then released. With `wrap`, samples past the end continue at the start.
void RenderNote(const Voice& v, float freq, std::size_t first, float holdTime, float gain,
                bool wrap, Noise& noise, std::vector<float>& out) {
  const std::size_t total = out.size();
  if (total == 0) return;
  const auto count = static_cast<std::size_t>((holdTime + std::max(v.release, 0.002f)) * kRate);
  Filter filter;
  // holdPhase starts at 1 so that pitched noise draws its first value on the first sample.
  float phase = 0.0f, phase2 = 0.0f, subPhase = 0.0f, held = 0.0f, holdPhase = 1.0f;
  const float duration = static_cast<float>(count) / kRate;
  // Pitch with the full sweep applied, worked out once for notes that neither glide nor use
  // vibrato. The cap keeps it below half the sample rate.
  const float steadyFreq = std::min(freq * std::exp2(v.sweep / 12.0f), kRate * 0.45f);
  const bool gliding = v.sweep != 0.0f && v.sweepTime > 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t index = first + i;
    if (index >= total) {
      if (!wrap) break;
      index %= total;
    }
    const float t = static_cast<float>(i) / kRate;
    float f = steadyFreq;
    if (gliding || v.vibratoDepth > 0.0f) {
      // A sweep time of 0 applies the whole sweep at once. With a sweep of 12 over 0.2 s, t = 0.1
      // gives 6 semitones.
      float semis = v.sweepTime > 0.0f ? v.sweep * std::min(t / v.sweepTime, 1.0f) : v.sweep;
      if (v.vibratoDepth > 0.0f) semis += v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t);
      f = std::min(freq * std::exp2(semis / 12.0f), kRate * 0.45f);
    }
    const float dt = f / kRate;
    float s = 0.0f;
    if (v.wave == Wave::Noise) {
      // At frequency 0 each sample is a new random value; otherwise a value is held for one
      // period, so a lower frequency gives coarser noise. A dt of 0.25 draws about every fourth
      // sample.
      if (f <= 0.0f) {
        s = noise.Next();
      } else {
        holdPhase += dt;
        if (holdPhase >= 1.0f) {
          holdPhase -= std::floor(holdPhase);
          held = noise.Next();
        }
        s = held;
      }
    } else {
      s = Oscillator(v.wave, phase, dt, v.duty);
      phase += dt;
      phase -= std::floor(phase);
      if (v.detune != 0.0f) {
        const float dt2 = dt * std::exp2(v.detune / 1200.0f);
        s = 0.5f * (s + Oscillator(v.wave, phase2, dt2, v.duty));
        phase2 += dt2;
        phase2 -= std::floor(phase2);
      }
    }
    if (v.sub > 0.0f) {
      s += v.sub * std::sin(kTwoPi * subPhase);
      subPhase += dt * 0.5f;
      subPhase -= std::floor(subPhase);
    }
    if (v.filter != FilterKind::None) {
      // The cutoff moves by equal ratios, not equal amounts of Hz: from 8000 to 500 it passes 2000
      // halfway. The duration includes the release.
      const float cutoff = v.cutoffEnd > 0.0f && duration > 0.0f
                               ? v.cutoff * std::pow(v.cutoffEnd / v.cutoff, t / duration)
                               : v.cutoff;
      s = filter.Process(v.filter, s, cutoff, v.resonance);
    }
    // The division makes an input of 1 come out as 1 again, so drive bends the wave and lifts its
    // quieter parts.
    if (v.drive > 0.0f) s = std::tanh(s * (1.0f + v.drive)) / std::tanh(1.0f + v.drive);
    float level = Envelope(v, t, holdTime) * v.volume * gain;
    if (v.tremoloDepth > 0.0f) {
      // The factor swings between 1 and 1 - tremoloDepth, so tremolo only lowers the level: depth
      // 0.5 moves it between 1 and 0.5.
      level *= 1.0f - v.tremoloDepth * 0.5f * (1.0f + std::sin(kTwoPi * v.tremoloRate * t));
    }
    out[index] += s * level;
  }
}

// A feedback echo. With `wrap` the delay line runs over the clip twice and keeps the second
// pass, so the tail of the end sounds at the start, as it does when the clip loops.
void ApplyEcho(const Echo& echo, bool wrap, std::vector<float>& samples) {
  if (echo.delay <= 0.0f || echo.mix <= 0.0f || samples.empty()) return;
  const auto length = std::max<std::size_t>(1, static_cast<std::size_t>(echo.delay * kRate));
  std::vector<float> line(length, 0.0f);
  std::vector<float> wet(samples.size(), 0.0f);
  std::size_t at = 0;
  for (int pass = 0; pass < (wrap ? 2 : 1); ++pass) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const float delayed = line[at];
      // Each trip through the line multiplies by feedback: 0.5 gives repeats at 1, 0.5 and 0.25 of
      // the input, before mix. The limit of 0.9 in EchoKey makes them die away.
      line[at] = samples[i] + delayed * echo.feedback;
      at = (at + 1) % length;
      // Kept apart from the samples so that a second pass reads the same dry input; it overwrites
      // what the first pass stored.
      wet[i] = delayed;
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * echo.mix;
}

// Scales to the requested peak; an all-silent clip stays silent.
void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 1e-9f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s = std::clamp(s * scale, -peak, peak);
}

// Converts entries into checked values and adds what is wrong to the caller's error list, which it
// holds by reference. A bad value leaves its target unchanged and reading goes on, so one pass can
// report several mistakes.
class Reader {
 public:
  Reader(std::string_view fileName, std::vector<std::string>& errors)
      : _fileName(fileName), _errors(errors) {}

  void Fail(int line, std::string_view message) {
    _errors.push_back(std::string(_fileName) + ":" + std::to_string(line) + ": " +
                      std::string(message));
  }

  bool Number(const KeyValueText::Entry& e, float min, float max, float& out) {
    float value = 0.0f;
    const char* begin = e.value.data();
    const char* end = begin + e.value.size();
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // The whole value must be a number, so `0.3s` fails. The finite test matters for `nan`, which
    // from_chars accepts and which would slip past both range comparisons.
    if (ec != std::errc() || stop != end || !std::isfinite(value) || value < min || value > max) {
      Fail(e.line, "`" + e.key + "` must be a number from " + Text(min) + " to " + Text(max));
      return false;
    }
    out = value;
    return true;
  }

  // Reads one voice key; false when the key is not a voice key.
  bool VoiceKey(const KeyValueText::Entry& e, Voice& v) {
    // A known key with a bad value still returns true, otherwise the caller would also report it
    // as unknown.
    if (e.key == "wave") {
      static constexpr std::pair<const char*, Wave> kWaves[] = {
          {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
          {"saw", Wave::Saw}, {"noise", Wave::Noise}};
      if (!Choice(e, kWaves, v.wave)) Fail(e.line, "`wave` must be sine, square, triangle, saw or noise");
      return true;
    }
    if (e.key == "filter") {
      static constexpr std::pair<const char*, FilterKind> kFilters[] = {
          {"none", FilterKind::None}, {"lowpass", FilterKind::Lowpass},
          {"highpass", FilterKind::Highpass}, {"bandpass", FilterKind::Bandpass}};
      if (!Choice(e, kFilters, v.filter)) Fail(e.line, "`filter` must be none, lowpass, highpass or bandpass");
      return true;
    }
    for (const NumberKey& key : kVoiceKeys) {
      if (e.key == key.name) {
        Number(e, key.min, key.max, v.*key.field);
        return true;
      }
    }
    return false;
  }

  bool EchoKey(const KeyValueText::Entry& e, Echo& echo) {
    // The comma discards Number's result: true means the key was recognised, not that its value
    // was good.
    if (e.key == "echo_delay") return Number(e, 0.0f, 2.0f, echo.delay), true;
    if (e.key == "echo_feedback") return Number(e, 0.0f, 0.9f, echo.feedback), true;
    if (e.key == "echo_mix") return Number(e, 0.0f, 1.0f, echo.mix), true;
    return false;
  }

  // The top keys effects and songs share: peak, seed and the echo keys. False for another key.
  bool SharedTopKey(const KeyValueText::Entry& e, float& peak, float& seed, Echo& echo) {
    if (e.key == "peak") return Number(e, 0.05f, 0.95f, peak), true;
    if (e.key == "seed") return Number(e, 0.0f, 1e9f, seed), true;
    return EchoKey(e, echo);
  }

  void Unknown(const KeyValueText::Entry& e, std::string_view where) {
    Fail(e.line, "unknown key `" + e.key + "` in " + std::string(where));
  }

 private:
  template <class T, std::size_t N>
  static bool Choice(const KeyValueText::Entry& e, const std::pair<const char*, T> (&table)[N],
                     T& out) {
    for (const auto& [name, value] : table) {
      if (e.value == name) {
        out = value;
        return true;
      }
    }
    return false;
  }

  static std::string Text(float v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
  }

  std::string_view _fileName;
  std::vector<std::string>& _errors;
};

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5f); }

// Fades the last few milliseconds so a clip cut by its length ends without a click.
void FadeOutEnd(std::vector<float>& samples) {
  // The final sample is multiplied by 0 and those before it by steadily more; a clip shorter than
  // the fade is faded over its whole length.
  const std::size_t fade = std::min<std::size_t>(samples.size(), SampleCount(0.004f));
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

// ---- music ----------------------------------------------------------------------------------

struct Instrument {
  std::string name;
  Voice voice;
};

struct NoteEvent {
  int step = 0;
  int steps = 1;     // length in steps
  // Holds a MIDI note number until RenderSongPlan turns it into Hz; negative stands for the
  // instrument's own pitch.
  float freq = 0.0f;
};

struct Track {
  std::string name;
  std::string instrument;
  int instrumentLine = 0;
  float volume = 1.0f;
  float transpose = 0.0f;
  float repeat = 1.0f;
  // Where the next note goes; it keeps counting across several `notes` lines.
  int stepCount = 0;
  std::vector<NoteEvent> notes;
};

// "C4", "F#3", "Bb2" to a MIDI number; -1 when it is not a note.
int NoteNumber(std::string_view token) {
  // Semitones above C, indexed from A, because the octave number changes at C. C4 gives 12 * 5 + 0
  // = 60, A4 gives 69 and Bb2 gives 36 + 11 - 1 = 46.
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return -1;
  int semitone = kOffsets[token[0] - 'A'];
  std::size_t i = 1;
  if (token[i] == '#') {
    ++semitone;
    ++i;
  } else if (token[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one digit must remain; testing the length first keeps `C#` from being read past its
  // end.
  if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') return -1;
  return 12 * (token[i] - '0' + 1) + semitone;
}

// Note 69 is A4 at 440 Hz and 12 notes double it, so 81 gives 880; a fractional transpose works
// too.
float MidiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

void ReadNotes(const KeyValueText::Entry& e, Track& track, Reader& reader) {
  std::size_t pos = 0;
  const std::string_view text = e.value;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t') ++pos;
    const std::string_view token = text.substr(start, pos - start);
    if (token.empty() || token == "|") continue;
    if (token == ".") {
      // A dot lengthens the last note only if that note reaches up to this step; after a rest it
      // is silence as well. `C4 . - .` gives one note of 2 steps in a track of 4.
      if (!track.notes.empty() && track.notes.back().step + track.notes.back().steps == track.stepCount) {
        ++track.notes.back().steps;
      }
      ++track.stepCount;
    } else if (token == "-") {
      ++track.stepCount;
    } else if (token == "x") {
      track.notes.push_back({track.stepCount, 1, -1.0f});  // the instrument's own pitch
      ++track.stepCount;
    } else {
      const int midi = NoteNumber(token);
      if (midi < 0) {
        reader.Fail(e.line, "`" + std::string(token) + "` is not a note (C4, F#3, Bb2, x, . or -)");
        continue;
      }
      track.notes.push_back({track.stepCount, 1, static_cast<float>(midi)});
      ++track.stepCount;
    }
  }
}


// A checked effect: what rendering needs.
struct EffectPlan {
  float length = 0.0f, peak = 0.8f, seed = 1.0f;
  Echo echo;
  std::vector<Voice> voices;
};

// A checked song: tracks with their instruments resolved.
struct SongPlan {
  float stepSeconds = 0.0f, peak = 0.7f, seed = 1.0f;
  int songSteps = 0;
  Echo echo;
  std::vector<Track> tracks;
  std::vector<Voice> trackVoices;  // by track
};

EffectPlan ParseEffect(const KeyValueText& doc, Reader& reader) {
  EffectPlan plan;
  for (const KeyValueText::Section& section : doc.Sections()) {
    if (section.kind.empty()) {
      for (const auto& e : section.entries) {
        if (e.key == "length") {
          reader.Number(e, 0.01f, kMaxEffectSeconds, plan.length);
        } else if (!reader.SharedTopKey(e, plan.peak, plan.seed, plan.echo)) {
          reader.Unknown(e, "the effect");
        }
      }
    } else if (section.kind == "voice") {
      Voice& v = plan.voices.emplace_back();
      for (const auto& e : section.entries) {
        if (!reader.VoiceKey(e, v)) reader.Unknown(e, "[voice]");
      }
    } else {
      reader.Fail(section.line, "unknown section [" + section.kind + "] (an effect has [voice])");
    }
  }
  if (plan.length <= 0.0f) reader.Fail(1, "the effect needs `length = seconds`");
  if (plan.voices.empty()) reader.Fail(1, "the effect needs at least one [voice]");
  return plan;
}

// Used both for the length declared by ReadFolder and for the buffer rendered later, so the two
// agree.
std::size_t EffectSamples(const EffectPlan& plan) { return SampleCount(plan.length); }

AudioClip RenderEffectPlan(const EffectPlan& plan, std::string_view clipName) {
  AudioClip clip;
  clip.name = std::string(clipName);
  clip.sampleRate = SoundSynth::kSampleRate;
  clip.samples.assign(EffectSamples(plan), 0.0f);
  // One generator serves the voices in turn, so adding or moving a noise voice alters the noise of
  // those after it.
  Noise noise(static_cast<std::uint32_t>(plan.seed));
  for (const Voice& v : plan.voices) {
    // Without a given hold, the voice is held so that its release ends with the clip: length 1,
    // start 0.2 and release 0.3 give 0.5.
    const float hold = v.hold >= 0.0f ? v.hold : std::max(0.0f, plan.length - v.start - v.release);
    RenderNote(v, v.freq, SampleCount(v.start), hold, 1.0f, false, noise, clip.samples);
  }
  // The order matters: the fade must cover the echo's tail too, and scaling comes last because
  // both steps before it can change the peak.
  ApplyEcho(plan.echo, false, clip.samples);
  FadeOutEnd(clip.samples);
  Normalise(clip.samples, plan.peak);
  return clip;
}

// `errors` is what `reader` reports into.
SongPlan ParseSong(const KeyValueText& doc, Reader& reader,
                   const std::vector<std::string>& errors) {
  SongPlan plan;
  float tempo = 0.0f, step = 0.5f;
  std::vector<Instrument> instruments;
  for (const KeyValueText::Section& section : doc.Sections()) {
    if (section.kind.empty()) {
      for (const auto& e : section.entries) {
        if (e.key == "tempo") {
          reader.Number(e, 30.0f, 300.0f, tempo);
        } else if (e.key == "step") {
          reader.Number(e, 0.0625f, 4.0f, step);
        } else if (!reader.SharedTopKey(e, plan.peak, plan.seed, plan.echo)) {
          reader.Unknown(e, "the song");
        }
      }
    } else if (section.kind == "instrument" && !section.name.empty()) {
      Instrument& inst = instruments.emplace_back();
      inst.name = section.name;
      for (const auto& e : section.entries) {
        // In a song these two follow from the notes, so they are refused before VoiceKey can
        // accept them.
        if (e.key == "start" || e.key == "hold" || !reader.VoiceKey(e, inst.voice)) {
          reader.Unknown(e, "[instrument]");
        }
      }
    } else if (section.kind == "track" && !section.name.empty()) {
      Track& track = plan.tracks.emplace_back();
      track.name = section.name;
      for (const auto& e : section.entries) {
        if (e.key == "instrument") {
          track.instrument = e.value;
          track.instrumentLine = e.line;
        } else if (e.key == "volume") {
          reader.Number(e, 0.0f, 2.0f, track.volume);
        } else if (e.key == "transpose") {
          reader.Number(e, -48.0f, 48.0f, track.transpose);
        } else if (e.key == "repeat") {
          reader.Number(e, 1.0f, 64.0f, track.repeat);
        } else if (e.key == "notes") {
          ReadNotes(e, track, reader);
        } else {
          reader.Unknown(e, "[track]");
        }
      }
      if (track.instrumentLine == 0) reader.Fail(section.line, "the track needs `instrument = NAME`");
    } else {
      reader.Fail(section.line, "expected [instrument NAME] or [track NAME]");
    }
  }
  if (tempo <= 0.0f) reader.Fail(1, "the song needs `tempo = beats per minute`");
  if (plan.tracks.empty()) reader.Fail(1, "the song needs at least one [track]");
  for (const Track& track : plan.tracks) {
    // Resolved after all sections are read, so a track may stand above its instrument; of two
    // instruments with the same name the first counts.
    const auto found = std::find_if(instruments.begin(), instruments.end(),
                                    [&](const Instrument& i) { return i.name == track.instrument; });
    if (track.instrumentLine != 0 && found == instruments.end()) {
      reader.Fail(track.instrumentLine, "no [instrument " + track.instrument + "] in the song");
    }
    // Pushed even when no instrument was found, to keep trackVoices parallel to tracks.
    plan.trackVoices.push_back(found == instruments.end() ? Voice{} : found->voice);
    plan.songSteps = std::max(plan.songSteps, track.stepCount * static_cast<int>(track.repeat));
  }
  // Tempo 120 with a step of half a beat gives 60 / 120 * 0.5 = 0.25 s.
  plan.stepSeconds = tempo > 0.0f ? 60.0f / tempo * step : 0.0f;
  if (errors.empty() &&
      (plan.songSteps == 0 || static_cast<float>(plan.songSteps) * plan.stepSeconds > kMaxSongSeconds)) {
    reader.Fail(1, "the song must have notes and last at most 180 seconds");
  }
  return plan;
}

std::size_t SongSamples(const SongPlan& plan) {
  // No room is added for the last release or echo: RenderNote and ApplyEcho wrap them round to the
  // start.
  return SampleCount(static_cast<float>(plan.songSteps) * plan.stepSeconds);
}

// With `cancel` set part-way, the clip comes back unfinished (the caller drops it).
AudioClip RenderSongPlan(const SongPlan& plan, std::string_view clipName,
                         const std::atomic<bool>* cancel) {
  AudioClip clip;
  clip.name = std::string(clipName);
  clip.sampleRate = SoundSynth::kSampleRate;
  clip.samples.assign(SongSamples(plan), 0.0f);
  Noise noise(static_cast<std::uint32_t>(plan.seed));
  for (std::size_t t = 0; t < plan.tracks.size(); ++t) {
    const Track& track = plan.tracks[t];
    const Voice& voice = plan.trackVoices[t];
    for (int r = 0; r < static_cast<int>(track.repeat); ++r) {
      for (const NoteEvent& note : track.notes) {
        // Asked before each note, the unit at which rendering can be given up. Only the flag's
        // value matters, so relaxed order is enough.
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return clip;
        const float freq = note.freq < 0.0f ? voice.freq * std::exp2(track.transpose / 12.0f)
                                             : MidiToHz(note.freq + track.transpose);
        const int at = r * track.stepCount + note.step;
        const float hold = static_cast<float>(note.steps) * plan.stepSeconds * voice.gate;
        RenderNote(voice, freq, SampleCount(static_cast<float>(at) * plan.stepSeconds), hold,
                   track.volume, true, noise, clip.samples);
      }
    }
  }
  // There is no FadeOutEnd here: the end runs on into the start, and a fade would make a dip at
  // each loop.
  ApplyEcho(plan.echo, true, clip.samples);
  Normalise(clip.samples, plan.peak);
  return clip;
}

// The plan of `text` by `parse` (ParseEffect or ParseSong); what is wrong goes to `errors`.
template <class Parse>
auto Read(std::string_view text, std::string_view fileName, std::vector<std::string>& errors,
          Parse parse) {
  const KeyValueText doc = KeyValueText::Parse(text, fileName);
  // Copied before parsing goes on, so syntax errors come first and later findings join the same
  // list.
  errors = doc.Errors();
  Reader reader(fileName, errors);
  return parse(doc, reader);
}

EffectPlan ReadEffect(std::string_view text, std::string_view fileName,
                      std::vector<std::string>& errors) {
  return Read(text, fileName, errors,
              [](const KeyValueText& doc, Reader& reader) { return ParseEffect(doc, reader); });
}

SongPlan ReadSong(std::string_view text, std::string_view fileName,
                  std::vector<std::string>& errors) {
  return Read(text, fileName, errors, [&](const KeyValueText& doc, Reader& reader) {
    return ParseSong(doc, reader, errors);
  });
}

}  // namespace

float SynthRecipe::Length() const {
  return static_cast<float>(sampleCount) / static_cast<float>(SoundSynth::kSampleRate);
}

SynthResult SoundSynth::RenderEffect(std::string_view text, std::string_view clipName,
                                     std::string_view fileName) {
  SynthResult result;
  const EffectPlan plan = ReadEffect(text, fileName, result.errors);
  if (result.errors.empty()) result.clip = RenderEffectPlan(plan, clipName);
  return result;
}

SynthResult SoundSynth::RenderSong(std::string_view text, std::string_view clipName,
                                   std::string_view fileName) {
  SynthResult result;
  const SongPlan plan = ReadSong(text, fileName, result.errors);
  if (result.errors.empty()) result.clip = RenderSongPlan(plan, clipName, nullptr);
  return result;
}

SynthRecipes SoundSynth::ReadFolder(const std::string& folder) {
  SynthRecipes result;
  AssetFolderRead read = ReadAssetFolder(folder, {".sfx", ".song"}, kMaxFileBytes, "sound");
  result.errors = std::move(read.errors);
  for (AssetFile& file : read.files) {
    SynthRecipe recipe;
    recipe.clipName = file.stem;
    recipe.fileName = file.name;
    recipe.song = file.extension == ".song";
    std::vector<std::string> errors;
    // Parses the file to check and size it, without rendering. The text is moved only afterwards,
    // since parsing reads it through a view.
    recipe.sampleCount = recipe.song ? SongSamples(ReadSong(file.text, file.name, errors))
                                     : EffectSamples(ReadEffect(file.text, file.name, errors));
    recipe.text = std::move(file.text);
    if (errors.empty()) result.recipes.push_back(std::move(recipe));
    for (std::string& error : errors) result.errors.push_back(std::move(error));
  }
  return result;
}

AudioClip SoundSynth::Render(const SynthRecipe& recipe, const std::atomic<bool>* cancel) {
  std::vector<std::string> errors;  // none: the recipe was checked when it was read
  if (recipe.song) {
    // Only songs take the flag; an effect lasts at most 5 seconds and is rendered to the end.
    return RenderSongPlan(ReadSong(recipe.text, recipe.fileName, errors), recipe.clipName, cancel);
  }
  return RenderEffectPlan(ReadEffect(recipe.text, recipe.fileName, errors), recipe.clipName);
}

SynthFolder SoundSynth::LoadFolder(const std::string& folder) {
  SynthRecipes read = ReadFolder(folder);
  SynthFolder result;
  result.errors = std::move(read.errors);
  for (const SynthRecipe& recipe : read.recipes) result.clips.push_back(Render(recipe));
  return result;
}

}  // namespace hs
