#pragma once
// A spawn helper kept with the scene; spawning is the world controller's. It holds one flag that
// only its accessor reads and has no behaviour.

#include "host/core/component.hpp"

namespace hs {

class SpawnManager : public Component {
 public:
  bool BoolTest() const { return _boolTest; }
  void SetBoolTest(bool value) { _boolTest = value; }

 private:
  bool _boolTest = false;
};

}  // namespace hs
