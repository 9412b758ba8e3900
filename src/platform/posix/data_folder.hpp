#pragma once
// Finding (and creating) the persistent data folder.

#include <string>

#include "util/result.hpp"

namespace hs {

struct DataFolderSources {
  std::string overrideFolder;  // --data-dir; used as given (created when missing) when not empty
  std::string xdgDataHome;     // $XDG_DATA_HOME; ignored unless an absolute path
  std::string home;            // $HOME; ignored unless an absolute path
  std::string appFolderName = "HarbourSiege";

  // The two variables of the process environment, with the given override.
  static DataFolderSources FromEnvironment(std::string overrideFolder);
};

// The override, else $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>. Missing folders on the
// way are created with mode 0700. The result is an absolute path to a writable folder, or an error
// saying what was tried and how to choose one with --data-dir.
Result<std::string> ResolveDataFolder(const DataFolderSources& sources);

}  // namespace hs
