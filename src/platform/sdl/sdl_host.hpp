#pragma once
// The desktop window: SDL2 window and renderer, input translation, text, frame pacing and
// screenshots. The app drives it once per frame:
//
//   host.PollEvents(events);   // plain InputEvents for the host's input model
//   ... game frame, fills a DrawList ...
//   host.Render(list);         // draws into the back buffer
//   host.Screenshot(path);     // optional: the frame just drawn, as PNG
//   host.Present();            // shows it
//   host.WaitForNextFrame();   // sleeps out the rest of the frame
//
// No SDL callback calls game code; everything crosses as plain data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/services/app_control.hpp"
#include "host/services/draw_list.hpp"
#include "host/services/input_events.hpp"
#include "host/services/sprite.hpp"
#include "host/services/text_measurer.hpp"

struct SDL_Window;
struct SDL_Renderer;
typedef struct _SDL_GameController SDL_GameController;

namespace hs {

class DrawListRenderer;
class SdlText;
class SdlInput;
class FramePacer;

struct SdlHostOptions {
  std::string title = "Harbour Siege";
  int width = 960;   // window size in screen coordinates (landscape)
  int height = 640;
  bool fullscreen = false;  // desktop-sized borderless fullscreen
  // Force the software renderer (deterministic pixels for screenshots and tests); otherwise an
  // accelerated renderer is tried first and software is the fallback.
  bool software = false;
  bool vsync = true;
  int targetFrameRate = 60;  // 0: uncapped, paced by vertical sync
  std::string fontDir{};     // empty: "assets/fonts" next to the executable
  const SpriteLibrary* sprites = nullptr;  // null: SpriteLibrary::Shared()
};

class SdlHost {
 public:
  SdlHost();
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window. False with Error() set when SDL, the window or any renderer fails.
  // Missing fonts are not fatal: text is then not drawn and Error() says why.
  bool Init(const SdlHostOptions& options);
  void Shutdown();
  const std::string& Error() const { return _error; }

  // Appends this frame's events. The first call after Init also reports the output size as a
  // Resize, and any later size change (window resize, fullscreen, display scale) gives one more.
  // F11 toggles fullscreen here (and is passed on as a key).
  void PollEvents(std::vector<InputEvent>& out);

  void Render(const DrawList& list);
  void Present();
  // Saves the frame drawn by the last Render (call before Present) as a PNG.
  bool Screenshot(const std::string& path);

  // Frame pacing: framesPerSecond > 0 paces to it, 0 is uncapped with vertical sync (if the
  // renderer has none, it paces to the display's refresh rate so the loop never spins).
  void SetFramePacing(int framesPerSecond, bool vsync);
  // Applies the game's frame-rate, vertical-sync, multi-touch and text-input requests when they
  // changed since the last call: a target frame rate above 0 paces to it, anything else runs
  // uncapped; a vsync count of 0 turns vertical sync off, any other value (or the platform
  // default) on; text input (SDL's text events, an on-screen keyboard) is on only when asked.
  void ApplyAppControl(const AppControl& control);
  void WaitForNextFrame();
  // Seconds since Init from the high-resolution counter; never decreases.
  double NowSeconds() const;

  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const { return _fullscreen; }
  // Renderer output in pixels (larger than the window on high-DPI screens).
  int OutputWidth() const { return _outputWidth; }
  int OutputHeight() const { return _outputHeight; }
  bool SoftwareRenderer() const { return _software; }
  ITextMeasurer& TextMeasurer();
  const DrawListRenderer* Renderer() const { return _drawer.get(); }
  DrawListRenderer* Renderer() { return _drawer.get(); }

  SDL_Window* Window() const { return _window; }

 private:
  void RefreshSizes();
  void OpenController(int deviceIndex);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlText> _text;
  std::unique_ptr<DrawListRenderer> _drawer;
  std::unique_ptr<SdlInput> _input;
  std::unique_ptr<FramePacer> _pacer;
  std::vector<SDL_GameController*> _controllers;
  const SpriteLibrary* _sprites = nullptr;
  std::string _error;
  bool _sdlStarted = false;
  bool _software = false;
  bool _fullscreen = false;
  bool _sizeReported = false;
  int _outputWidth = 0;
  int _outputHeight = 0;
  int _reportedWidth = 0;
  int _reportedHeight = 0;
  unsigned long long _startTicks = 0;
  std::uint32_t _appControlRevision = 0;
  bool _appControlApplied = false;
};

}  // namespace hs
