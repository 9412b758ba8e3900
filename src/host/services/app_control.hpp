#pragma once
// Requests from the game to the application shell, kept as plain values: the game sets them,
// the window host reads them each frame and applies them (frame pacing, vsync, multi-touch,
// quitting). Nothing here calls the platform.

#include <cstdint>

namespace hs {

class AppControl {
 public:
  static constexpr int kPlatformDefault = -1;

  // Frames per second to pace to; kPlatformDefault leaves the platform's pacing alone.
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; ++_revision; }
  int TargetFrameRate() const { return _targetFrameRate; }

  // 0: no vertical sync; n > 0: present on every n-th display refresh; kPlatformDefault: as is.
  void SetVSyncCount(int count) { _vSyncCount = count; ++_revision; }
  int VSyncCount() const { return _vSyncCount; }

  // Whether more than one finger is reported at a time (true: every finger).
  void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; ++_revision; }
  bool MultiTouchEnabled() const { return _multiTouchEnabled; }

  // Whether the platform's text input (an on-screen keyboard, an input method) is on; the UI
  // event system turns it on only while a text field has the focus.
  void SetTextInputActive(bool active) {
    if (active == _textInputActive) return;
    _textInputActive = active;
    ++_revision;
  }
  bool TextInputActive() const { return _textInputActive; }

  // Asks the shell to close the game at the end of the frame.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  // Bumped by every setting change, so the host re-applies only when something changed.
  std::uint32_t Revision() const { return _revision; }

 private:
  int _targetFrameRate = kPlatformDefault;
  int _vSyncCount = kPlatformDefault;
  bool _multiTouchEnabled = true;
  bool _textInputActive = false;
  bool _quitRequested = false;
  std::uint32_t _revision = 0;
};

}  // namespace hs
