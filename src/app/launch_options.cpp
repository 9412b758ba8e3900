/*
 * Turns the command line into a LaunchOptions, or into one Error that says what was wrong.
 * ParseLaunchOptions walks the arguments once from left to right, taking values through
 * ArgumentReader and checking numbers and sizes as it meets them. Rules that tie two options
 * together wait until the walk is over, so the order in which the player types the options does
 * not matter to them. LaunchUsage holds the help text, which is written by hand and has to follow
 * the parser.
 */
#include "app/launch_options.hpp"

#include <charconv>
#include <cmath>

#include "util/text_file.hpp"

namespace hs {

namespace {

// Succeeds when the whole text is one number that fits T. std::from_chars stops at the first
// character it cannot use, so "12abc" converts but leaves ptr short of end and is refused. It
// takes no leading space or plus sign and ignores the locale. A value too large for T sets ec and
// leaves `out` as it was.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "x720" fails on its empty width
// and "1280x720x2" on the "x2" left over. The outputs may already be overwritten when this returns
// false, so a caller must not use them then.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
         width >= 320 && height >= 200 && width <= 16384 && height <= 16384;
}

// Walks the arguments; every option that takes a value reads it through Value().
class ArgumentReader {
 public:
  // Keeps a view of the arguments, not a copy, so the strings must outlive the reader.
  explicit ArgumentReader(std::span<const std::string> args) : _args(args) {}
  bool Done() const { return _index >= _args.size(); }
  // Must not be called once Done() is true, since the index is not checked here.
  const std::string& Next() { return _args[_index++]; }
  // The value after option `name`, or an error naming the option.
  Result<std::string> Value(const std::string& name) {
    // A missing value shows up as the end of the arguments. Otherwise the next argument is taken
    // as it stands, even if it starts with dashes: "--trace --bot" names a trace file "--bot".
    if (Done()) return Error{name + " needs a value"};
    return Next();
  }

 private:
  std::span<const std::string> _args;
  std::size_t _index = 0;
};

}  // namespace

Result<LaunchOptions> ParseLaunchOptions(std::span<const std::string> args) {
  LaunchOptions o;
  ArgumentReader reader(args);
  bool frameCountGiven = false;
  // An option given twice keeps its last value, except --set, which collects them. Flags such as
  // --help do not end the loop, so a bad option after them is still an error.
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    auto value = [&]() { return reader.Value(arg); };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--software") {
      o.software = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--print-settings") {
      o.printSettings = true;
    } else if (arg == "--list-settings") {
      o.listSettings = true;
    } else if (arg == "--bot") {
      o.bot = true;
    } else if (arg == "--debug-overlays") {
      o.debugOverlays = true;
    } else if (arg == "--frames" || arg == "--dt" || arg == "--seed" || arg == "--data-dir" ||
               arg == "--settings" || arg == "--set" || arg == "--assets" ||
               arg == "--screenshot" || arg == "--window" || arg == "--script" ||
               arg == "--trace" || arg == "--trace-every") {
      Result<std::string> v = value();
      if (!v) return v.GetError();
      const std::string& text = v.Value();
      if (arg == "--frames") {
        // An int also parses "0" and "-5", so the lower bound is a separate test.
        if (!ParseNumber(text, o.frames) || o.frames < 1) {
          return Error{"--frames needs a whole number of at least 1, got \"" + text + "\""};
        }
        frameCountGiven = true;
      } else if (arg == "--dt") {
        // The step reaches the engine as a float: a step that is 0 or denormal there would
        // stand time still, so the lower bound is far above that.
        if (!ParseNumber(text, o.fixedStep) || !std::isfinite(o.fixedStep) ||
            o.fixedStep < LaunchOptions::kMinFixedStep ||
            o.fixedStep > LaunchOptions::kMaxFixedStep) {
          return Error{"--dt needs seconds from 0.0001 to 1, got \"" + EscapedExcerpt(text, 40) +
                       "\""};
        }
      } else if (arg == "--seed") {
        // Parsed into an unsigned local first: from_chars refuses a minus sign for unsigned types,
        // and o.seed stays unset unless a seed was given.
        std::uint64_t seed = 0;
        if (!ParseNumber(text, seed)) {
          return Error{"--seed needs a non-negative whole number, got \"" + text + "\""};
        }
        o.seed = seed;
      } else if (arg == "--data-dir") {
        o.dataDir = text;
      } else if (arg == "--settings") {
        o.settingsFile = text;
      } else if (arg == "--set") {
        // Kept as raw text; LoadSettings splits and checks it later.
        o.assignments.push_back(text);
      } else if (arg == "--assets") {
        o.assetsDir = text;
      } else if (arg == "--screenshot") {
        o.screenshot = text;
      } else if (arg == "--script") {
        o.script = text;
      } else if (arg == "--trace") {
        o.trace = text;
      } else if (arg == "--trace-every") {
        if (!ParseNumber(text, o.traceEvery) || o.traceEvery < 1) {
          return Error{"--trace-every needs a whole number of at least 1, got \"" + text + "\""};
        }
      } else if (!ParseSize(text, o.windowWidth, o.windowHeight)) {
        return Error{"--window needs WIDTHxHEIGHT (at least 320x200), got \"" + text + "\""};
      }
      // Catches the options that take free text, such as --data-dir "". Numbers and sizes have
      // already refused an empty text with their own message. An empty string in LaunchOptions can
      // therefore mean "not given".
      if (text.empty()) return Error{arg + " needs a non-empty value"};
    } else {
      return Error{"unknown option \"" + EscapedExcerpt(arg, 60) + "\" (see --help)"};
    }
  }
  // A headless run has no window to close, so it needs a frame count to end. The four options that
  // print something are let through without one.
  if (o.headless && !frameCountGiven && !o.help && !o.version && !o.printSettings &&
      !o.listSettings) {
    return Error{"--headless needs --frames N"};
  }
  if (!o.screenshot.empty() && !frameCountGiven) {
    return Error{"--screenshot needs --frames N (the frame to capture)"};
  }
  if (!o.screenshot.empty() && o.headless) {
    return Error{"--screenshot draws a frame, so it cannot go with --headless"};
  }
  return o;
}

std::string LaunchUsage() {
  // Adjacent literals join into one string. The defaults and limits in it are typed in, not read
  // from LaunchOptions, so a change there, to the 960x640 window for example, must be repeated
  // here.
  return "Usage: harbour-siege [options]\n"
         "  --data-dir DIR        folder for saves and logs (default: per-user data folder)\n"
         "  --settings FILE       settings laid over assets/data/settings.json\n"
         "  --set KEY=VALUE       one setting (repeatable), e.g. --set player.speed=4 or\n"
         "                        --set pools.Zombie=40 (see --list-settings)\n"
         "  --seed N              seed of the gameplay random source\n"
         "  --headless            no window and no audio; needs --frames\n"
         "  --frames N            run N frames, then exit (with --headless or --screenshot)\n"
         "  --dt S                seconds per headless frame, 0.0001 to 1 (default 0.0166667)\n"
         "  --script FILE         scripted input, JSON Lines (see the README, \"Testing port\")\n"
         "  --trace FILE          write a JSON Lines trace of every frame and event\n"
         "  --trace-every K       a frame line every K frames (default 1; events always)\n"
         "  --bot                 the autoplayer plays (for soaks and balancing)\n"
         "  --debug-overlays      headless: keep the log file Debug.dat and draw the debug\n"
         "                        overlays, as a debug or QA build's window does (never in a\n"
         "                        release build)\n"
         "  --screenshot FILE     save frame N as PNG (software renderer), then exit\n"
         "  --window WxH          window size (default 960x640; headless: the screen size)\n"
         "  --fullscreen          start in fullscreen (F11 toggles)\n"
         "  --software            use the software renderer\n"
         "  --assets DIR          the assets folder to load (it must exist)\n"
         "  --print-settings      print the merged settings and exit\n"
         "  --list-settings       print every setting with its range and meaning, and exit\n"
         "  --version, --help\n";
}

}  // namespace hs
