#pragma once
// A message for the player before (or without) a window: a system message box where the video
// driver can show one; false when it cannot (the caller has printed the message already).

#include <string>

namespace hs {

bool ShowSdlMessageBox(const std::string& title, const std::string& text);

}  // namespace hs
