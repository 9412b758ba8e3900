/*
 * Owns the SDL window, renderer and game controllers, and connects them to input translation, text
 * drawing and frame pacing. Init builds these in dependency order and Shutdown takes them apart
 * again; once SDL has started, a failing Init calls Shutdown itself. Events run from SDL's queue
 * through PollEvents into the input translator, and draw lists run through Render into the back
 * buffer that Present shows. RefreshSizes keeps the output size shared by the translator, the
 * Resize events and the size getters. Polling, drawing and presenting do nothing while no window
 * is open.
 */
#include "platform/sdl/sdl_host.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_text.hpp"

namespace hs {
namespace {

// SDL's base path already ends in a separator, so the folder name is appended directly. If SDL
// cannot tell the path, the result is relative to the working directory.
std::string DefaultFontDir() {
  std::string dir;
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir + "assets/fonts";
}

}  // namespace

SdlHost::SdlHost()
    : _text(std::make_unique<SdlText>()),
      _input(std::make_unique<SdlInput>()),
      _pacer(std::make_unique<FramePacer>()) {}

SdlHost::~SdlHost() { Shutdown(); }

bool SdlHost::Init(const SdlHostOptions& options) {
  // A repeated Init starts from nothing, so the old window, renderer and controllers are released
  // before new ones replace their pointers.
  Shutdown();
  _error.clear();
  // SDL reads the scale quality when a texture is created, so it is set before any texture exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");   // touches are reported as touches only
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The Back button then arrives as a key, which SdlInput maps to Escape, instead of leaving the
  // app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    _error = std::string("SDL failed to start: ") + SDL_GetError();
    return false;
  }
  // Set before the window is opened, so that Shutdown on the failure paths below also undoes
  // SDL_Init.
  _sdlStarted = true;
  _startTicks = SDL_GetPerformanceCounter();
  SDL_StopTextInput();  // on by default on the desktop; the game asks for it per text field

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width > 0 ? options.width : 960,
                             options.height > 0 ? options.height : 640, flags);
  if (!_window) {
    _error = std::string("The window failed to open: ") + SDL_GetError();
    Shutdown();
    return false;
  }
  _fullscreen = options.fullscreen;
  SDL_SetWindowMinimumSize(_window, 320, 200);

  if (!options.software) {
    _renderer = SDL_CreateRenderer(_window, -1,
                                   SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  }
  // Reached both when software was asked for and when the accelerated renderer could not be
  // created.
  if (!_renderer) {
    // The software renderer's frames reach the window as a plain surface: without this SDL
    // would put them through an OpenGL context (a CPU rasteriser where there is no GPU), which
    // costs some 60 ms at start, dozens of threads and about 80 MB.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!_renderer) {
    _error = std::string("No renderer could be created: ") + SDL_GetError();
    Shutdown();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer, &info);
  // Taken from the renderer itself, because the fallback may have chosen software without the
  // option. SetFramePacing below reads this flag.
  _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

  // A font failure does not stop Init: it returns true with Error() filled, so only the return
  // value tells whether the window opened.
  if (!_text->Open(options.fontDir.empty() ? DefaultFontDir() : options.fontDir)) {
    _error = _text->Error();
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", _error.c_str());
  }
  _sprites = options.sprites ? options.sprites : &SpriteLibrary::Shared();
  _drawer = std::make_unique<DrawListRenderer>(_renderer, *_text);
  SetFramePacing(options.targetFrameRate, options.vsync);
  // SDL also queues "device added" events for controllers present at start; OpenController ignores
  // the second request for the same one.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  RefreshSizes();
  // Forces a Resize from the next PollEvents even if the size equals that of an earlier window.
  _sizeReported = false;
  return true;
}

// The order matters: the drawer works on the renderer, cached text textures belong to the
// renderer, and the renderer belongs to the window. Pointers are nulled and _sdlStarted cleared,
// so a second call destroys nothing twice.
void SdlHost::Shutdown() {
  for (SDL_GameController* c : _controllers) SDL_GameControllerClose(c);
  _controllers.clear();
  _drawer.reset();
  if (_text) _text->Close();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  _renderer = nullptr;
  if (_window) SDL_DestroyWindow(_window);
  _window = nullptr;
  if (_sdlStarted) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    // The last user of SDL also releases what SDL keeps beyond its subsystems.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  _sdlStarted = false;
}

ITextMeasurer& SdlHost::TextMeasurer() { return *_text; }

// On a high-DPI screen a 960x640 window may have a 1920x1280 output; the translator needs both
// sizes to turn mouse positions into output pixels.
void SdlHost::RefreshSizes() {
  if (!_window || !_renderer) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(_window, &ww, &wh);
  SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
  _input->SetSizes(_outputWidth, _outputHeight, ww, wh);
}

// A device index is only a position in SDL's current list, while the instance id stays with a
// controller as long as it is connected, so duplicates are found by instance id.
void SdlHost::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* c : _controllers) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
  }
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) _controllers.push_back(c);
}

void SdlHost::PollEvents(std::vector<InputEvent>& out) {
  if (!_window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // Must precede Translate below, which puts the translator's stored sizes into its Resize
      // event.
      RefreshSizes();
    } else if (e.type == SDL_KEYDOWN && e.key.repeat == 0 &&
               e.key.keysym.scancode == SDL_SCANCODE_F11) {
      SetFullscreen(!_fullscreen);
    } else if (e.type == SDL_CONTROLLERDEVICEADDED) {
      // Here `which` is a device index; in the removal event below it is an instance id.
      OpenController(e.cdevice.which);
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      // The predicate closes the controller as it matches, so the handle is released just before
      // its pointer leaves the list.
      std::erase_if(_controllers, [&](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
        SDL_GameControllerClose(c);
        return true;
      });
    }
    _input->Translate(e, out);
  }
  // Measured again after the queue is drained, to catch an output size that changed without a size
  // event.
  RefreshSizes();
  if (!_sizeReported || _outputWidth != _reportedWidth || _outputHeight != _reportedHeight) {
    _sizeReported = true;
    _reportedWidth = _outputWidth;
    _reportedHeight = _outputHeight;
    out.push_back(InputEvent::App(
        {.kind = AppEventKind::Resize, .width = _outputWidth, .height = _outputHeight}));
  }
}

void SdlHost::Render(const DrawList& list) {
  // Init sets _sprites before it creates the drawer, so a non-null drawer implies a sprite
  // library.
  if (_drawer) _drawer->Draw(list, *_sprites);
}

void SdlHost::Present() {
  if (_renderer) SDL_RenderPresent(_renderer);
}

bool SdlHost::Screenshot(const std::string& path) {
  if (!_renderer) {
    _error = "No window to take a screenshot of";
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    _error = std::string("Screenshot failed: ") + SDL_GetError();
    return false;
  }
  // Reads the back buffer, whose content is undefined after Present. The surface has the same
  // pixel format, and its pitch is passed on because rows may be padded.
  bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                 surface->pitch) == 0;
  if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) _error = "Screenshot to '" + path + "' failed: " + SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

void SdlHost::SetFramePacing(int framesPerSecond, bool vsync) {
  bool vsyncActive = false;
  if (_renderer) {
    const bool set = SDL_RenderSetVSync(_renderer, vsync ? 1 : 0) == 0;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    // Vertical sync counts as pacing only if it was requested, the call succeeded, and a
    // non-software renderer reports it active.
    vsyncActive = vsync && set && !_software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  // Examples: 30 gives 30 with or without sync; 0 with active sync stays 0; 0 without sync on a
  // 144 Hz display gives 144, or 60 if the rate is unknown.
  int fps = framesPerSecond > 0 ? framesPerSecond : 0;
  if (fps == 0 && !vsyncActive) {
    // Nothing would pace an uncapped loop: use the display's refresh rate.
    SDL_DisplayMode mode{};
    const int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
    fps = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0
              ? mode.refresh_rate
              : 60;
  }
  _pacer->SetTarget(fps);
}

void SdlHost::ApplyAppControl(const AppControl& control) {
  // The separate flag lets the first call through even when the control's revision equals the
  // initial 0.
  if (_appControlApplied && control.Revision() == _appControlRevision) return;
  _appControlApplied = true;
  _appControlRevision = control.Revision();
  SetFramePacing(control.TargetFrameRate() > 0 ? control.TargetFrameRate() : 0,
                 control.VSyncCount() != 0);
  _input->SetMultiTouch(control.MultiTouchEnabled());
  // Compared with SDL's actual state, so an unrelated change of revision does not restart text
  // input that is already on.
  if (control.TextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (control.TextInputActive()) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

void SdlHost::WaitForNextFrame() { _pacer->Wait(); }

double SdlHost::NowSeconds() const {
  // Subtracting as integers first keeps full precision, however large the counter is. At
  // 10,000,000 ticks per second, a difference of 15,000,000 gives 1.5.
  return static_cast<double>(SDL_GetPerformanceCounter() - _startTicks) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlHost::SetFullscreen(bool fullscreen) {
  if (!_window) return;
  // The flag follows only a successful switch, so the next F11 toggles from the state the window
  // is really in.
  if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    _fullscreen = fullscreen;
  }
  RefreshSizes();
}

}  // namespace hs
