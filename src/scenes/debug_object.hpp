#pragma once
// The diagnostics of a development build, on one root object "Debug" made first in the first
// scene and kept across scene loads (so the log facade finds the file at its first message):
//
//   Debug            DebugFile, DebugController, DebugFPS, DebugScreen, DebugException
//     Debug Canvas   a canvas drawn over every other (sort order kSortingOrder), scaled with the
//                    screen from debugController.referenceResolution (240 x 160, match 0.5), so
//                    the overlays' text sizes (4.5 and 6) are canvas units of it
//       Debug Root   the rect the controller stretches over the canvas and fills with its groups
//
// WHICH RUNS CARRY IT: a debug or QA build's window game, and the headless game when asked for
// with --debug-overlays (headless runs stay free of side files and overlays by default). A
// publish build never does, whatever it is asked.
//
// Settings: DebugFile, DebugController, DebugFPS and DebugScreen ::ConfigFromSettings, and
//   debugController.referenceResolution   [w, h] canvas units of the debug canvas ([240, 160])

#include "progression/game_controller.hpp"

namespace hs {

class Engine;
struct PlatformServices;

// Whether a run of this build carries the diagnostics.
bool CarriesDiagnostics(GameController::BuildType build, bool headless, bool debugOverlaysAsked);

// Makes the "Debug" object, unless one survives from an earlier load of the scene. A run without
// a data folder or local clock gets no log file, one without device facts no read-out.
void BuildDebugObject(Engine& engine, const PlatformServices& services);

inline constexpr int kDebugCanvasSortingOrder = 1000;

}  // namespace hs
