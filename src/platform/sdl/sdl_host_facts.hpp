#pragma once
// Screen and graphics facts of an open SdlHost window, for the device facts, without exposing
// SDL types to the app.

#include "host/services/device_info.hpp"

namespace hs {

class SdlHost;

ScreenInfo HostScreenInfo(const SdlHost& host);
GraphicsInfo HostGraphicsInfo(const SdlHost& host);

}  // namespace hs
