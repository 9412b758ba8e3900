#pragma once
// A label that shows one of the save record's numbers and counts to a new value instead of
// jumping. UIViewCoin follows Coin, UIViewScore follows Score; the game controller asks them to
// count after every change.
//
// Count(duration) reads the followed value once, stops a running count where it stands (the
// label and the shown number keep the last number written) and counts from the shown number to
// the target: every frame the shown number is start + (target - start) * elapsed / duration in
// single precision, truncated toward zero, written "{0:n0}" ("1,234,567"); once elapsed reaches
// the duration (at once for 0) it is the target. Elapsed time is game time, so a paused game
// freezes a count. At most one count runs; a new one starts from what is shown, so rapid gains
// chain smoothly.
//
// A counter whose object is inactive cannot run a count: it shows the target at once, and a
// count cut short by deactivation is finished on the spot, so a label never keeps a stale
// number. Counting allocates nothing per frame (the label text reuses its buffer).

#include <cstdint>
#include <string>

#include "host/component.hpp"
#include "host/component_handle.hpp"
#include "host/routine.hpp"

namespace hs {

class Text;

class UIViewCounter : public Component {
 public:
  // The number the label shows now.
  int ShownAmount() const { return _amount; }
  bool IsCounting() const { return _counting; }

  void Start() override;
  void OnDisable() override;

 protected:
  explicit UIViewCounter(const Text* label);
  ~UIViewCounter() override = default;

  // The save record's number this counter follows (0 without a save controller).
  virtual int FollowedValue() const = 0;

  void Count(float duration);
  Routine CountToTarget(int targetAmount, float duration);

 private:
  void Show(int amount);

  ComponentHandle<Text> _label;
  int _amount = 0;
  int _target = 0;  // of the running count
  RoutineHandle _count;
  bool _counting = false;  // a count is under way (its routine may already be gone)
  std::string _buffer;     // the label's text, kept to avoid allocating per frame
};

}  // namespace hs
