#pragma once
// Holds a flag up for a scope, so a handler can refuse to run inside itself:
//
//   if (_busy) return;
//   ReentryGuard guard(_busy);   // _busy is true until the scope ends, by return or throw

namespace hs {

class ReentryGuard {
 public:
  explicit ReentryGuard(bool& flag) : _flag(flag) { _flag = true; }
  ~ReentryGuard() { _flag = false; }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

 private:
  bool& _flag;
};

}  // namespace hs
