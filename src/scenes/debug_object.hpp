#pragma once
// The diagnostics of a development build: one root object "Debug" carrying the log file
// (DebugFile) and the exception capture (DebugException), made first in the first scene and kept
// across scene loads, so the log facade finds the file at its first message.
//
// WHICH RUNS CARRY IT: a debug or QA build's window game, and the headless game when asked for
// with --debug-overlays (headless runs stay free of side files by default). A publish build never
// does, whatever it is asked.
//
// Settings: DebugFile::ConfigFromSettings (debugFile.maxMessages).

#include "progression/game_controller.hpp"

namespace hs {

class Engine;
struct PlatformServices;

// Whether a run of this build carries the diagnostics.
bool CarriesDiagnostics(GameController::BuildType build, bool headless, bool debugOverlaysAsked);

// Makes the "Debug" object, unless one survives from an earlier load of the scene. A run without a data folder or local clock gets no log file (the
// exception capture then feeds the on-screen log only).
void BuildDebugObject(Engine& engine, const PlatformServices& services);

}  // namespace hs
