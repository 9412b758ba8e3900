#pragma once
// A label that shows one of the save record's numbers and counts to a new value instead of
// jumping. UIViewCoin follows Coin, UIViewScore follows Score; the game controller asks them to
// count after every change.
//
// Count(duration) reads the followed value once, stops a running count where it stands (the
// label and the shown number keep the last number written) and counts from the shown number to
// the target. The first step runs at once and shows the start; then, once per later frame,
// elapsed += the frame's game-time delta, and the shown number is
// start + (target - start) * elapsed / duration in single precision, truncated toward zero,
// while elapsed < duration, and the target from then on (at once for a duration of 0). Numbers
// are written "{0:n0}" ("1,234,567"). Game time, so a paused game freezes a count. At most one
// count runs; a new one starts from what is shown, so rapid gains chain smoothly.
//
// The count is stepped by Update, so it costs no allocation at all: not per frame (the label's
// text reuses its buffer) and not per count. A counter that is inactive or disabled shows the
// target at once, and a count cut short by deactivation is finished on the spot, so a label
// never keeps a stale number.

#include <cstdint>
#include <string>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"

namespace hs {

class Text;

class UIViewCounter : public Component {
 public:
  // The number the label shows now.
  int ShownAmount() const { return _amount; }
  bool IsCounting() const { return _counting; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 protected:
  explicit UIViewCounter(const Text* label);
  ~UIViewCounter() override = default;

  // The save record's number this counter follows (0 without a save controller).
  virtual int FollowedValue() const = 0;

  // Starts a count to FollowedValue() over `duration` seconds of game time.
  void Count(float duration);

 private:
  void Finish();
  void Show(int amount);

  ComponentHandle<Text> _label;
  int _amount = 0;  // shown now
  // The count in progress.
  bool _counting = false;
  int _start = 0;
  int _target = 0;
  float _duration = 0.0f;        // seconds
  float _elapsed = 0.0f;         // game seconds since the first step
  std::int64_t _startFrame = 0;  // the first step's frame; stepping begins with the next one
  std::string _buffer;           // the label's text, kept to avoid allocating
};

}  // namespace hs
