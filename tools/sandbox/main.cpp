// harbour-siege-sandbox: opens the desktop window and shows what the host can draw and play:
// a tiled water strip, turning and flipped sprites, a nine-slice panel, a radial fill, rich text
// on the canvas and in the world, and a tone (at start, on J and on every click or touch).
//
//   harbour-siege-sandbox [--software] [--frames N] [--screenshot FILE]
//
// With --frames it quits after N frames; with --screenshot it saves the last frame as PNG.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/audio.hpp"
#include "host/services/draw_list.hpp"
#include "host/services/rich_text.hpp"
#include "host/services/sprite.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/sdl/openal_audio_backend.hpp"
#include "platform/sdl/sdl_host.hpp"

namespace {

using namespace hs;

// The defaults describe a plain run: no frame limit, and no screenshot while the name is empty.
struct Options {
  bool software = false;
  long frames = -1;  // -1: until the window closes
  std::string screenshot;
};

// Prints the reason itself before returning false, and may by then have filled part of o. An
// option that lacks its value fails the i + 1 < argc test and ends in the unknown-option message.
bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--software") {
      o.software = true;
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      o.frames = std::strtol(argv[++i], &end, 10);
      // strtol stops at the first character it cannot use, so "12x" leaves end at 'x' and is
      // refused. An empty argument gives 0 and fails the second test.
      if (*end != '\0' || o.frames < 1) {
        std::fprintf(stderr, "--frames needs a whole number above 0, not '%s'\n", argv[i]);
        return false;
      }
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "Unknown option '%s'\nUsage: %s [--software] [--frames N] "
                   "[--screenshot FILE]\n", argv[i], argv[0]);
      return false;
    }
  }
  // A screenshot is taken on the last counted frame, which an endless run does not have, so a
  // limit of one frame is set.
  if (!o.screenshot.empty() && o.frames < 0) o.frames = 1;
  return true;
}

// Colours are 0xRRGGBBAA, so this one has zero alpha. Its type has to agree with the u literals,
// because a lambda with several returns must deduce the same type from each.
constexpr std::uint32_t kClear = 0x00000000u;

// Calls pixel(x, y) once for each cell and stores the results row by row, at index y * w + x. A
// sprite's natural size in world units is its pixels divided by ppu: the boat's 16 x 8 at 8 gives
// the 2 x 1 that FillFrame uses.
SpriteImage Grid(const char* name, int w, int h, float ppu, auto pixel) {
  SpriteImage s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.pixelsPerUnit = ppu;
  s.rgba.resize(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s.rgba[static_cast<std::size_t>(y * w + x)] = pixel(x, y);
  }
  return s;
}

struct Sprites {
  SpriteId water, coin, boat, panel, ring;
};

Sprites MakeSprites(SpriteLibrary& lib) {
  Sprites s{};
  s.water = lib.Add(Grid("water", 16, 8, 16, [](int x, int y) {
    // Row 1 has crests at x 0-3 and 8-11, row 5 at 4-7 and 12-15. The pattern repeats every 8
    // pixels and the sprite is 16 wide, so neighbouring tiles join without a seam.
    const bool crest = (y == 1 && (x % 8) < 4) || (y == 5 && ((x + 4) % 8) < 4);
    return crest ? 0x7FC8E8FFu : (y < 4 ? 0x2B6E9AFFu : 0x245C82FFu);
  }));
  s.coin = lib.Add(Grid("coin", 8, 8, 8, [](int x, int y) {
    // The centre of pixels 0 to 7 is 3.5. Squared distances avoid a root: 16 stands for radius 4
    // and 9 for radius 3, so (0, 0) with 24.5 is clear, (0, 3) with 12.5 is rim and (3, 3) with
    // 0.5 is highlight.
    const float dx = static_cast<float>(x) - 3.5f, dy = static_cast<float>(y) - 3.5f;
    const float d = dx * dx + dy * dy;
    if (d > 16.0f) return kClear;
    return d > 9.0f ? 0xB8860BFFu : (x == 3 ? 0xFFF3A0FFu : 0xFFD23FFFu);
  }));
  s.boat = lib.Add(Grid("boat", 16, 8, 8, [](int x, int y) {
    if (y < 3 && x > 1 && x < 14) return y == 0 ? 0x5A3A1EFFu : 0x8B5A2BFFu;   // top rows: mast
    if (y >= 3 && y < 6 && x == 8) return 0xEEEEEEFFu;
    // Row 6 fills x 0 to 15 and row 7 fills 1 to 14, so the bottom narrows by one pixel on each
    // side.
    if (y >= 6 && x >= y - 6 && x < 22 - y) return 0x6B4226FFu;
    return kClear;
  }));
  SpriteImage panel = Grid("panel", 12, 12, 16, [](int x, int y) {
    const bool edge = x == 0 || y == 0 || x == 11 || y == 11;
    const bool inner = x == 1 || y == 1 || x == 10 || y == 10;
    // Edge is tested first because a pixel such as (0, 1) lies in both sets and belongs to the
    // outer line.
    return edge ? 0x1B2433FFu : (inner ? 0x6E85A8FFu : 0x33415ACCu);
  });
  // Three pixels per side hold both frame lines and one pixel of filling, leaving a 6 x 6 middle
  // to stretch. The border must be set before Add is given the sprite.
  for (int& b : panel.border) b = 3;
  s.panel = lib.Add(panel);
  s.ring = lib.Add(Grid("ring", 32, 32, 16, [](int x, int y) {
    const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
    const float d = std::sqrt(dx * dx + dy * dy);
    return d > 11.0f && d < 15.5f ? 0xE84A5FFFu : kClear;
  }));
  return s;
}

AudioClip Tone() {
  AudioClip clip;
  clip.name = "sandbox-tone";
  clip.sampleRate = 44100;
  // 44100 * 3 / 10 is 13230 samples, or 0.3 seconds.
  const int n = clip.sampleRate * 3 / 10;
  clip.samples.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(clip.sampleRate);
    // The volume rises from 0 over the first 10 ms, so the tone does not start with a click, and
    // then decays to about 0.07 by the end.
    const float env = std::min(1.0f, t / 0.01f) * std::exp(-t * 9.0f);
    const float tone = std::sin(2.0f * 3.14159265f * 660.0f * t) +
                       0.3f * std::sin(2.0f * 3.14159265f * 990.0f * t);
    // The two sines add up to at most 1.3, so 0.35 keeps samples within about 0.46 of zero, clear
    // of clipping at 1.
    clip.samples[static_cast<std::size_t>(i)] = 0.35f * env * tone;
  }
  return clip;
}

// Motion depends on the frame number alone, at 60 frames to the second, so a given frame and
// window size produce the same list on a fast or slow machine. Each text is parsed into runs and
// added to the list before the next one reuses that vector.
void FillFrame(DrawList& list, const Sprites& s, int frame, int width, int height,
               std::vector<RichTextRun>& runs) {
  const float t = static_cast<float>(frame) / 60.0f;
  list.Clear();
  list.clearColor = Color(0.16f, 0.14f, 0.28f, 1.0f);
  list.camera = {.center = {0, 0}, .halfHeight = 5};
  list.AddSprite({.sprite = s.water, .position = {0, -3.5f}, .size = {24, 2},
                  .mode = ImageMode::Tiled, .sortingLayer = -1});
  list.AddSprite({.sprite = s.water, .position = {0, 3.8f}, .size = {24, 2},
                  .mode = ImageMode::Tiled, .sortingLayer = -1});
  list.AddSprite({.sprite = kNoSprite, .position = {0, 0.15f}, .size = {24, 5.3f},
                  .tint = Color(0.55f, 0.5f, 0.42f, 1.0f), .sortingLayer = -2});
  // The coins stand at x = -4, -2, 0, 2 and 4, turning at -180, -90, 0, 90 and 180 per second, so
  // the middle one stays still.
  for (int i = 0; i < 5; ++i) {
    list.AddSprite({.sprite = s.coin, .position = {-4.0f + 2.0f * static_cast<float>(i), 0.5f},
                    .size = {1, 1}, .rotation = t * 90.0f * static_cast<float>(i - 2)});
  }
  // The x position runs from -5 up to just under 5 and jumps back every 10 seconds, or 600 frames.
  list.AddSprite({.sprite = s.boat, .position = {-5.0f + std::fmod(t, 10.0f), -3.2f}, .size = {2, 1}});
  list.AddSprite({.sprite = s.boat, .position = {4, 3.3f}, .size = {2, 1}, .flipX = true});

  RichText::Parse("+1", {.color = Color(1, 0.9f, 0.3f, 1), .size = 32, .bold = true}, runs);
  list.AddWorldText({.rect = {-1, 1.2f + std::fmod(t, 1.0f), 2, 1}, .unitsPerPixel = 1.0f / 48.0f,
                     .sortingLayer = 5},
                    {.alignment = TextAlignment::MiddleCenter, .wrap = false}, runs);

  const float w = static_cast<float>(width), h = static_cast<float>(height);
  list.AddImage({.sprite = s.panel, .rect = {16, h - 116, 460, 100}, .mode = ImageMode::Sliced,
                 .pixelScale = 3});
  RichText::Parse("<b>Harbour Siege</b> sandbox\n<#FFCC00FF>coins</color> <b>12</b>  "
                  "<size=18><#9FE0FFFF>small blue text</color></size>",
                  {.color = Color::White(), .size = 28}, runs);
  // The text rectangle lies inside the panel, 16 in from its left side and 8 from its lower and
  // upper bounds; moving or resizing the panel means changing both.
  list.AddText({32, h - 108, 430, 84}, {.alignment = TextAlignment::MiddleLeft}, runs);
  // w - 116 leaves a margin of 16 beside the 100-wide ring. The fill starts again every 4 seconds:
  // frame 120 gives t = 2 and an amount of 0.5.
  list.AddImage({.sprite = s.ring, .rect = {w - 116, 16, 100, 100},
                 .fill = {.method = FillMethod::Radial360, .amount = std::fmod(t * 0.25f, 1.0f),
                          .origin = FillOrigin::Top}});
  // Halving and shifting the sine maps -1..1 to 0..1, so the width swings between 0 and 200 and is
  // never negative.
  list.AddSolidRect({16, 16, 200 * (0.5f + 0.5f * std::sin(t)), 12}, Color(0.3f, 0.9f, 0.4f, 1));
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the host cannot start or the screenshot fails, and 0
// otherwise.
int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) return 2;

  // Declared before the host, which receives its address, so it is destroyed after the host.
  SpriteLibrary library;
  const Sprites sprites = MakeSprites(library);
  SdlHost host;
  if (!host.Init({.title = "Harbour Siege sandbox", .software = options.software,
                  .sprites = &library})) {
    std::fprintf(stderr, "%s\n", host.Error().c_str());
    return 1;
  }
  // Init has succeeded here, so a remaining message is only a warning and the program carries on.
  if (!host.Error().empty()) std::fprintf(stderr, "%s\n", host.Error().c_str());  // no fonts

  std::string audioError;
  std::unique_ptr<IAudioBackend> backend = OpenAlAudioBackend::Open(&audioError);
  if (!backend) {
    std::fprintf(stderr, "%s\n", audioError.c_str());
    // The silent backend lets the sandbox run without a sound device. Audio is built on *backend
    // below, so the replacement has to happen before that.
    backend = std::make_unique<SilentAudioBackend>();
  }
  Audio audio(*backend);
  const AudioClipId tone = audio.AddClip(Tone());
  AudioSource& source = audio.CreateSource();
  source.PlayOneShot(tone);

  DrawList list;
  std::vector<InputEvent> events;
  std::vector<RichTextRun> runs;
  // Read just before the loop, so the first audio step does not include the time spent on setup.
  double last = host.NowSeconds();
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    events.clear();
    host.PollEvents(events);
    // A flag is needed because break inside the event loop would leave only that loop. The rest of
    // the frame's events are still handled.
    bool quit = false;
    for (const InputEvent& e : events) {
      if (e.kind == InputEventKind::App && e.app.kind == AppEventKind::Quit) quit = true;
      if (e.kind == InputEventKind::App && e.app.kind == AppEventKind::Pause) audio.SetPaused(true);
      if (e.kind == InputEventKind::App && e.app.kind == AppEventKind::Resume) audio.SetPaused(false);
      const bool press = (e.kind == InputEventKind::Key && e.key.down && e.key.key == KeyCode::J) ||
                         (e.kind == InputEventKind::Mouse && e.mouse.action == MouseButtonAction::Down) ||
                         (e.kind == InputEventKind::Touch && e.touch.phase == TouchPhase::Began);
      if (press) source.PlayOneShot(tone);
    }
    // Leaving here skips drawing, so closing the window before the last counted frame saves no
    // screenshot.
    if (quit) break;
    const double now = host.NowSeconds();
    // Audio advances by measured time, unlike the picture, which follows the frame count.
    audio.Update(static_cast<float>(now - last));
    last = now;
    FillFrame(list, sprites, frame, host.OutputWidth(), host.OutputHeight(), runs);
    host.Render(list);
    const bool lastFrame = options.frames > 0 && frame + 1 == options.frames;
    // Taken after Render and before Present, because a back buffer's contents cannot be relied on
    // once it has been presented.
    if (lastFrame && !options.screenshot.empty() && !host.Screenshot(options.screenshot)) {
      std::fprintf(stderr, "%s\n", host.Error().c_str());
      return 1;
    }
    host.Present();
    host.WaitForNextFrame();
  }
  return 0;
}
