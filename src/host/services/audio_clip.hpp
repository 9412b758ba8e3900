#pragma once
// A decoded or synthesised sound: mono 32-bit float PCM in -1..1.

#include <string>
#include <vector>

namespace hs {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;      // samples per second
  std::vector<float> samples;  // mono

  float Length() const {  // seconds
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

}  // namespace hs
