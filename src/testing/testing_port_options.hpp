#pragma once

#include <string>

namespace hs {

// What the command line asks of the port (the README's "Testing port" options).
struct TestingPortOptions {
  std::string script;     // JSON Lines of scripted input; empty: none
  std::string trace;      // JSON Lines trace written here; empty: none
  int traceEvery = 1;     // a frame line every K frames (event lines are always written)
  bool bot = false;       // the autoplayer steers, fights and plays again
};

}  // namespace hs
