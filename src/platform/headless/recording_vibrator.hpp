#pragma once
// Vibrator for tests and headless runs: counts the buzzes asked for.

#include "host/services/vibrator.hpp"

namespace hs {

class RecordingVibrator final : public Vibrator {
 public:
  void Vibrate() override { ++_count; }
  int Count() const { return _count; }

 private:
  int _count = 0;
};

}  // namespace hs
